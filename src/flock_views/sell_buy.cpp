/*
 * Carries out the sell and buy view. It lists the rams and ewes that can be sold, reads a sheep's
 * details, sells chosen entries and buys new sheep of a chosen kind. Selling maps each entry's
 * status to an exit status and disposes of each sheep inside one workOnFlock call. Buying checks
 * the typed quantity and creates each sheep with a random birthdate about four years back. It
 * records each purchase and then saves the project variables so the sheep ID counter is stored.
 * Database errors are shown and become each call's failure value.
 */
#include "flock_views/sell_buy.h"

#include "base/number_text.h"
#include "base/numbers.h"
#include "base/translatable.h"
#include "genetics/flock_rules.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/project_variables.h"
#include "session/session.h"
#include "sim/auto_mate.h"
#include "sim/disposal.h"
#include "sim/held_flock.h"

namespace tarnwick {
namespace {

// A bought sheep is born about four years (of 365.25 days) before the day of purchase.
constexpr double kBoughtSheepAge = 1461;
// The spread is scaled by a normal deviate: a deviate of -1 gives a sheep born 1661 days before
// the purchase.
constexpr double kBoughtSheepAgeSpread = 200;

// The status sits between kind and number: "Ram", "L", flock 6, sheep 5 gives "Ram L 06-000005".
std::string saleEntry(std::string_view kind, std::string_view status, int flockID, std::int32_t sheepID) {
    return std::string(kind) + " " + std::string(status) + " " + ZeroPad(flockID, 2) + "-" + ZeroPad(sheepID, 6);
}

using SaleText = std::string (*)(std::string_view status, int flockID, std::int32_t sheepID);

EntryList readSaleEntries(Session& session, std::string_view sql, Params params, SaleText text) {
    return readEntries(session, sql, params, [text](const Recordset& row, ListEntry& entry) {
        // The status is kept in the entry as well as in its text, because selling chooses the exit
        // status from it.
        entry.status = row["Status"].toText();
        entry.text = text(entry.status, entry.flockID, entry.sheepID);
    });
}

void showUnexpectedStatus(Ui& ui, int sex) {
    const char* pattern = sex == kSexRam ? QT_TRANSLATE_NOOP("Core",
                                                             "Critical Error, a male sheep being sold has a status\r"
                                                             "  other then L for lamb or A for adult.")
                                         : QT_TRANSLATE_NOOP("Core",
                                                             "Critical Error, a female sheep being sold has a status\r"
                                                             "  other then L for lamb or A for adult.");
    ui.message(coreMessage(pattern), Icon::Error);
}

void warnQuantity(Ui& ui, const std::string& text) { ui.message(text, Icon::Warning); }

// Creates one bought sheep and records the purchase. False when the new sheep cannot be
// found afterwards (the error has been shown).
bool buyOneSheep(Session& session, const BuyChoice& kind) {
    Database& db = session.projectDb;
    const double birthdate =
        session.state.curDate - kBoughtSheepAge + kBoughtSheepAgeSpread * session.random.NormalDeviate();
    const NewSheep sheep = createSheep(session, 0, kind.flockID, 0, kind.flockID, kind.sex, "A", birthdate, 1);
    const Recordset bought = db.OpenRecordset(
        "SELECT currentWeight FROM " + std::string(sheepKindOf(kind.sex).table) + " WHERE SheepID = ?", {sheep.newID});
    // The weight the new sheep was created with is read back for the purchase record; a missing
    // row stops the purchase with an error.
    if (bought.RecordCount() == 0) {
        session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core", "ERROR: Can't find bought sheep's new ID: %1"),
                                       {std::to_string(sheep.newID)}),
                           Icon::Error);
        return false;
    }
    db.Execute("INSERT INTO SheepPurchases(SheepID, PurchaseDate, PurchaseWeight, PurchaseSex) VALUES (?, ?, ?, ?)",
               {sheep.newID, session.state.curDate, bought["currentWeight"], kind.sex});
    return true;
}

// Buys the sheep in one transaction. False when the purchase ended early; the sheep bought
// before a sheep that went missing stay bought, a database failure undoes them all.
bool buyAll(Session& session, const BuyChoice& kind, int quantity) {
    // The counter before the purchase lets warnOfSheepIDOverflow judge the IDs this purchase used.
    const std::int32_t counterBefore = session.state.curSheepID;
    try {
        Transaction transaction(session.projectDb);
        bool complete = true;
        // The loop stops at the first sheep that cannot be found, and the ones bought before it
        // are still committed.
        for (int bought = 0; bought < quantity && complete; ++bought) complete = buyOneSheep(session, kind);
        transaction.commit();
        warnOfSheepIDOverflow(session, counterBefore);
        return complete;
    } catch (const DbError& error) {
        showViewDatabaseError(session.ui, error);
        return false;
    }
}

}  // namespace

std::string saleRamEntry(std::string_view status, int flockID, std::int32_t ramID) {
    return saleEntry("Ram", status, flockID, ramID);
}

std::string saleEweEntry(std::string_view status, int flockID, std::int32_t eweID) {
    return saleEntry("Ewe", status, flockID, eweID);
}

EntryList loadRamsForSale(Session& session) {
    return readSaleEntries(session,
                           "SELECT SheepID, FlockID, Status FROM Rams WHERE ((Status=\"A\") OR (Status=\"L\"));", {},
                           saleRamEntry);
}

EntryList loadEwesForSale(Session& session) {
    return readSaleEntries(session,
                           "SELECT SheepID, FlockID, Status FROM Ewes WHERE (((Status=\"A\") AND " +
                               std::string(kNotDetectablyPregnantSql) + ") OR (Status=\"L\"));",
                           {session.state.curDate + kDetectablePregnancyDays}, saleEweEntry);
}

std::optional<SaleDetails> saleDetails(Session& session, const SheepKind& kind, std::int32_t sheepID) {
    try {
        const Recordset sheep = session.projectDb.OpenRecordset("SELECT " + std::string(kind.recordColumn) +
                                                                    " AS Record, Birthdate, CurrentWeight FROM " +
                                                                    std::string(kind.table) + " WHERE SheepID = ?",
                                                                {sheepID});
        if (sheep.RecordCount() == 0) return std::nullopt;
        return SaleDetails{optionalInt(sheep["CurrentWeight"]), optionalInt(sheep["Record"]),
                           optionalInt(sheep["Birthdate"])};
    } catch (const DbError& error) {
        showViewDatabaseError(session.ui, error);
        return std::nullopt;
    }
}

std::optional<std::string_view> exitStatusOfSale(std::string_view status) {
    // An adult sold leaves with status C and a lamb with S; any other status has no sale exit.
    if (status == "A") return "C";
    if (status == "L") return "S";
    return std::nullopt;
}

std::size_t sellSheep(Session& session, int sex, const EntryList& entries) {
    std::size_t handled = 0;
    try {
        // The whole sale runs in one workOnFlock call; a database error anywhere reports 0
        // handled.
        workOnFlock(session, [&](HeldFlock& flock) { handled = sellSheep(session, flock, sex, entries); });
    } catch (const DbError& error) {
        showViewDatabaseError(session.ui, error);
        return 0;
    }
    return handled;
}

std::size_t sellSheep(Session& session, HeldFlock& flock, int sex, const EntryList& entries) {
    std::size_t handled = 0;
    // The loop stops at the first entry whose status cannot be sold, after one message. The
    // entries before it are already disposed of and counted.
    for (const ListEntry& entry : entries) {
        const std::optional<std::string_view> exitStatus = exitStatusOfSale(entry.status);
        if (!exitStatus) {
            showUnexpectedStatus(session.ui, sex);
            break;
        }
        disposeSheep(session, flock, entry.sheepID, sex, session.state.curDate, *exitStatus);
        ++handled;
    }
    return handled;
}

// Checks run in order: that it is a number at all, then that it is written as a plain whole
// number, so "2.5" is refused though it parses, then the range. 0 passes and buys nothing.
std::optional<int> checkPurchaseQuantity(Ui& ui, std::string_view quantityText) {
    const std::optional<double> quantity = parseNumber(quantityText);
    if (!quantity) {
        warnQuantity(ui, joinLines({QT_TRANSLATE_NOOP("Core", "Please enter a valid number for the number of sheep"),
                                    QT_TRANSLATE_NOOP("Core", "you want to purchase.")}));
        return std::nullopt;
    }
    if (!isPlainWholeNumber(quantityText)) {
        warnQuantity(ui, "Sheep can only be bought in increments of one unfortunately.");
        return std::nullopt;
    }
    if (*quantity < 0 || *quantity > kMaxPurchase) {
        warnQuantity(ui, "You can only buy between 0 and 1000 sheep.");
        return std::nullopt;
    }
    return static_cast<int>(*quantity);
}

bool buySheep(Session& session, std::string_view quantityText, std::optional<int> choice) {
    const std::optional<int> quantity =
        checkPurchaseQuantity(session.ui, session.conventions.withoutGrouping(quantityText));
    if (!quantity) return false;
    // With no choice, or one outside kBuyChoices, the call asks for a kind and buys nothing.
    if (!choice || *choice < 0 || *choice >= static_cast<int>(kBuyChoices.size())) {
        session.ui.message(QT_TRANSLATE_NOOP("Core", "Please select a type of sheep to buy."));
        return false;
    }
    // The busy pointer lasts through the purchase and the save, until the function returns.
    BusyPointer busy(session.ui);
    bool complete = buyAll(session, kBuyChoices[static_cast<std::size_t>(*choice)], *quantity);
    // Saved even after a purchase that ended early: the stored counter must stay ahead of
    // every sheep already in the tables.
    try {
        saveProjectVariables(session);
    } catch (const DbError& error) {
        showViewDatabaseError(session.ui, error);
        complete = false;
    }
    // The message shows only when every sheep was bought and the variables were saved, and it
    // repeats the quantity as typed. The call returns true whenever a purchase was attempted.
    if (complete) session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core", "%1 sheep purchased."), {quantityText}));
    return true;
}

}  // namespace tarnwick
