/*
 * Checks that the sheep information grids and the farm options dialog show every stored weight,
 * area, length and price in imperial, or in metric at the exact factors, and that figures typed
 * back are stored in imperial units within the shown precision. It also checks the following:
 * dates and decimals follow the session's conventions on screen, while the plain text role and CSV
 * export keep the machine form. Line edits, grid cells, the scenario dialog and NumberSpinBox all
 * take a decimal comma. Unreadable figures are refused with one message and left in place. Each
 * fixture builds windows on a shared session whose unit system and conventions each test sets
 * before opening a window. The last tests cover the conventions dialog's sample line and how the
 * user settings file saves, reloads and falls back on values it cannot read.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <optional>

#include "base/day_number.h"
#include "base/number_text.h"
#include "base/numbers.h"
#include "farm_options/farm_option_fields.h"
#include "flock_views/info_fixture.h"
#include "ui/FrmConventions.h"
#include "ui/FrmEweInfo.h"
#include "ui/FrmRamInfo.h"
#include "ui/FrmSaveScenario.h"
#include "ui/NumberSpinBox.h"
#include "ui/FrmSettings.h"
#include "ui/GridExport.h"
#include "ui/SheepGridView.h"
#include "ui/UserSettings.h"
#include "ui/view_host.h"
#include "window_test.h"

// Every weight, area and price the windows show or take, in imperial and in metric at the exact
// factors, and dates and decimals as the person's conventions write them.
namespace tarnwick::testing {
namespace {

// Gives the windows a view host whose four callbacks do nothing, so the information windows can be
// built and shown on their own.
class QuietHost : public ViewHost {
public:
    void Update_Menu(int, bool) override {}
    void showEweInfo() override {}
    void showRamInfo() override {}
    void showStatusMessage(const QString&) override {}
};

// One weight column to check: which window's grid holds it, its heading without any unit suffix,
// and the pounds from which both the imperial and the metric text are derived.
struct GridWeight {
    bool ram;
    const char* heading;
    double pounds;  // as the fixture stores it
};

// The fixture's ewe (150, 9.5, 120.4, 170.5, 10.5 lb) and ram (250, 12.5, 180.5, 280.4, 12.5 lb).
const GridWeight kGridWeights[] = {
    {false, "CurrentWeight", 150}, {false, "BirthWeight", 9.5},    {false, "YearlingWeight", 120.4},
    {false, "MatureWeight", 170.5}, {false, "FleeceWeight", 10.5}, {true, "CurrentWeight", 250},
    {true, "BirthWeight", 12.5},   {true, "YearlingWeight", 180.5}, {true, "MatureWeight", 280.4},
    {true, "FleeceWeight", 12.5},
};

// Builds ewe and ram information windows over the InfoTest session with a do-nothing host.
class UnitsWindowsTest : public InfoTest {
protected:
    // Builds a window of the given type on the shared session and host, sizes it and shows it. The
    // caller owns the result, so the window is destroyed when the pointer leaves scope.
    template <class Window>
    std::unique_ptr<Window> open() {
        auto window = std::make_unique<Window>(session, host);
        window->resize(1200, 800);
        window->show();
        return window;
    }

    // The column of a heading; -1 when the grid has none.
    static int columnOf(const QAbstractItemModel& model, const QString& heading) {
        // Linear scan of the horizontal headers where the first exact, case-sensitive match wins,
        // so a metric heading is found only with its " (kg)" suffix.
        for (int column = 0; column < model.columnCount(); ++column)
            if (model.headerData(column, Qt::Horizontal).toString() == heading) return column;
        return -1;
    }
    // Reads the model behind the child grid named FlexGrid, which both information windows have,
    // rather than painted cells.
    static const QAbstractItemModel& modelOf(const QWidget& window) {
        return *child<SheepGridView>(window, "FlexGrid").model();
    }

    // One ewe with id 1 and one ram with id 2, so row 0 of each grid is the animal the weight
    // table describes.
    void addSheep() {
        addEwe(1, 1000);
        addRam(2, 1000);
    }

    // Shared by every window a test opens through open.
    QuietHost host;
};

TEST_F(UnitsWindowsTest, InformationGridsShowEveryWeightInPoundsOrKilograms) {
    addSheep();
    // Both windows are opened anew in each pass, after the system is set, so each pass checks
    // headings and figures built for that system.
    for (const UnitSystem system : {UnitSystem::Imperial, UnitSystem::Metric}) {
        session.state.units.system = system;
        const auto ewes = open<FrmEweInfo>();
        const auto rams = open<FrmRamInfo>();
        for (const GridWeight& weight : kGridWeights) {
            // The cast gives the conditional operator a common QWidget type, since the two window
            // classes differ.
            const QAbstractItemModel& model = modelOf(weight.ram ? static_cast<QWidget&>(*rams) : *ewes);
            const bool metric = system == UnitSystem::Metric;
            const QString heading = QString(weight.heading) + (metric ? " (kg)" : "");
            const int column = columnOf(model, heading);
            ASSERT_GE(column, 0) << heading.toStdString();
            // Metric text is the pounds times the exact kilogram factor to one decimal: 150 lb
            // gives 68.0388555 and so 68.0. Imperial text is whole pounds rounded half to even:
            // 9.5 becomes 10, but 10.5 and 12.5 become 10 and 12.
            const std::string expected = metric ? fixedText(weight.pounds * 0.45359237, 1)
                                                : std::to_string(roundHalfEven(weight.pounds));
            EXPECT_EQ(model.index(0, column).data().toString().toStdString(), expected)
                << weight.heading << (weight.ram ? " of the ram" : " of the ewe") << (metric ? " in metric" : "");
        }
    }
}

TEST_F(UnitsWindowsTest, GridsWriteDatesAndDecimalsAsConventionsSayAndExportThePlainForm) {
    addSheep();
    set("Ewes", 1, "Birthdate", dayNumber(1999, 4, 3));
    // Metric with day-first dates, a decimal comma and point grouping, so the shown text and the
    // plain text must differ in both date and decimal.
    session.state.units.system = UnitSystem::Metric;
    session.conventions.dateOrder = DateOrder::DayFirst;
    session.conventions.decimalPoint = ',';
    session.conventions.thousandsSeparator = '.';
    const auto ewes = open<FrmEweInfo>();
    const QAbstractItemModel& model = modelOf(*ewes);
    const QModelIndex birthdate = model.index(0, columnOf(model, "Birthdate"));
    const QModelIndex current = model.index(0, columnOf(model, "CurrentWeight (kg)"));
    // 3 April 1999 shown day first, and 68.0388555 kg shown to one decimal with the comma as 68,0.
    EXPECT_EQ(birthdate.data().toString(), "03/04/1999");
    EXPECT_EQ(current.data().toString(), "68,0");
    // kPlainTextRole ignores the conventions: month first, with a decimal point.
    EXPECT_EQ(birthdate.data(kPlainTextRole).toString(), "04/03/1999");
    EXPECT_EQ(current.data(kPlainTextRole).toString(), "68.0");

    // Export takes the plain form, so the CSV holds 68.0 under the metric heading rather than the
    // shown 68,0.
    const CsvTable exported = shownTable(child<SheepGridView>(*ewes, "FlexGrid"));
    ASSERT_EQ(exported.rows.size(), 1U);
    EXPECT_NE(std::find(exported.headings.begin(), exported.headings.end(), "CurrentWeight (kg)"),
              exported.headings.end());
    EXPECT_NE(std::find(exported.rows[0].begin(), exported.rows[0].end(), "68.0"), exported.rows[0].end());
}

// ---- the farm options

struct OptionCase {
    // Object name of the line edit in the settings dialog.
    const char* control;
    const char* column;  // of FarmOptionsGeneral, stored in the default project
    double toShown;      // stored display figure to metric
    // Decimals of the metric text. The imperial text is checked through plainDecimalText instead.
    int metricDecimals;
};

// Exact definitions: kilograms per pound, hectares per acre, metres per foot and square metres per
// square foot. kTon is the 2000 lb ton in metric tonnes, about 0.907.
constexpr double kLb = 0.45359237;
constexpr double kAcre = 0.40468564224;
constexpr double kTon = 2000 * kLb / 1000;
constexpr double kFoot = 0.3048;
constexpr double kSquareFoot = 0.09290304;

// Prices per unit divide by the factor, because a figure per larger metric unit is bigger, while
// amounts multiply by it. For example, $1.00 per lb is 1 / 0.45359237 = 2.2046, shown as 2.20 per
// kg.
const OptionCase kOptionCases[] = {
    {"TxtFarmValue", "FarmValue", 1 / kAcre, 0},
    {"TxtLandTaxes", "LandTaxes", 1 / kAcre, 0},
    {"TxtIntermediateLambsPrice", "IntermediateLambsPrice", 1 / kLb, 2},
    {"TxtHeavyweightLambsPrice", "HeavyweightLambsPrice", 1 / kLb, 2},
    {"txtHotelLambsPrice", "HotelLambsPrice", 1 / kLb, 2},
    {"TxtPriceFleece", "PriceFleece", 1 / kLb, 2},
    {"TxtBreedingRamValue", "BreedingRamValue", 1 / kLb, 2},
    {"TxtBreedingEweValue", "BreedingEweValue", 1 / kLb, 2},
    {"TxtCullRamPrice", "CullRamPrice", 1 / kLb, 2},
    {"TxtCullEwePrice", "CullEwePrice", 1 / kLb, 2},
    {"TxtEweGrainmixBreeding", "EweGrainMixBreeding", kLb, 1},
    {"TxtEweGrainmixLactating", "EweGrainMixLactating", kLb, 1},
    {"TxtDailyDDM", "DailyDDM", kLb, 2},
    {"TxtPricePurchasedGrain", "PricePurchasedGrain", 1 / kTon, 0},
    {"TxtHayPurchased", "HayPurchased", kTon, 1},
    {"TxtPricePurchasedHay", "PricePurchasedHay", 1 / kTon, 0},
    {"TxtPriceSoldHay", "PriceSoldHay", 1 / kTon, 0},
    {"TxtLambingBuildingSize", "LambingBuildingSize", kSquareFoot, 2},
    {"TxtLambingBuildingCost", "LambingBuildingCost", 1 / kSquareFoot, 2},
    {"TxtFeedingBarnSize", "FeedingBarnSize", kSquareFoot, 2},
    {"TxtFeedingBarnCost", "FeedingBarnCost", 1 / kSquareFoot, 2},
    {"TxtStorageShedSize", "StorageShedSize", kSquareFoot, 2},
    {"TxtStorageShedCost", "StorageShedCost", 1 / kSquareFoot, 2},
    {"TxtPermanentFencingLength", "permanentFencingLength", kFoot, 1},
    {"TxtTemporaryFencingLength", "TemporaryFencingLength", kFoot, 1},
    {"TxtPermanentFencingCost", "permanentFencingCost", 1 / kFoot, 2},
    {"TxtTemporaryFencingCost", "TemporaryFencingCost", 1 / kFoot, 2},
};

// A figure as a person with a decimal comma writes it.
std::string withComma(std::string text) {
    // Every point becomes a comma, so text grouped with points would be mangled. It is applied
    // here only to fixedText and plainDecimalText results.
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Opens the farm options dialog on the WindowTest session and reads the option tables straight
// from the project database, to compare shown and saved figures.
class UnitsFarmOptionsTest : public WindowTest {
protected:
    // Each call builds and shows a new dialog. Tests reopen one after OK to run a second round of
    // edits.
    std::unique_ptr<FrmSettings> open() {
        auto dialog = std::make_unique<FrmSettings>(session);
        dialog->show();
        return dialog;
    }
    // Text dump of both option tables, compared before and after a dialog to show that nothing
    // changed.
    std::string optionTables() { return dump("FarmOptionsGeneral") + dump("FarmOptionsPasture"); }
    QLineEdit& field(const FrmSettings& dialog, const char* name) { return child<QLineEdit>(dialog, name); }
    // The stored figure of a field in its display units (cents as dollars, tenths as units).
    double displayed(const char* column) {
        // Reads the raw scaled column and divides it by the field's display divisor. With a
        // divisor of 100, for example, a stored 1250 gives 12.5.
        const OptionField& option = *findOptionField(column);
        return session.projectDb.scalar(std::string("SELECT ") + column + " FROM FarmOptionsGeneral").toDouble() /
               displayDivisor(option.scale);
    }
};

TEST_F(UnitsFarmOptionsTest, ShowEveryWeightAreaAndPriceInMetricAndKeepThemWhenLeftAlone) {
    // Metric is set before both the snapshot and the dialog, so every field shows converted text.
    session.state.units.system = UnitSystem::Metric;
    const std::string before = optionTables();
    auto dialog = open();
    // Each field must show the stored display figure times its metric factor, at the case's
    // decimals.
    for (const OptionCase& option : kOptionCases)
        EXPECT_EQ(field(*dialog, option.control).text().toStdString(),
                  fixedText(displayed(option.column) * option.toShown, option.metricDecimals))
            << option.control;
    QTableWidget& pastures = child<QTableWidget>(*dialog, "FlexPasture");
    // In metric the pasture grid relabels its acre column.
    EXPECT_EQ(pastures.horizontalHeaderItem(pasture_cell::Acres)->text(), "Hectares");
    const double acres = session.projectDb.scalar("SELECT PastureSize FROM FarmOptionsPasture").toDouble();
    // Hay per acre is stored in hundredths and shown in tonnes per hectare, hence times kTon over
    // kAcre, at two decimals.
    const double hay = session.projectDb.scalar("SELECT HayEquivilant FROM FarmOptionsPasture").toDouble() / 100;
    EXPECT_EQ(cellText(pastures, 0, pasture_cell::Acres).toStdString(), fixedText(acres * kAcre, 1));
    EXPECT_EQ(cellText(pastures, 0, pasture_cell::Hay).toStdString(), fixedText(hay * kTon / kAcre, 2));
    child<QPushButton>(*dialog, "CmdOK").click();
    // OK with untouched fields must leave both tables identical to the snapshot, so rounding in
    // the shown metric text never reaches the stored figures.
    EXPECT_EQ(optionTables(), before) << "a figure left as shown is stored as it was";
}

TEST_F(UnitsFarmOptionsTest, TypedMetricFiguresAreStoredInPoundsAndAcresWithinTheShownPrecision) {
    session.state.units.system = UnitSystem::Metric;
    auto dialog = open();
    for (const OptionCase& option : kOptionCases) {
        // One shown step more than the figure shown: the stored figure moves by less than a step.
        QLineEdit& edit = field(*dialog, option.control);
        const double shown = edit.text().toDouble() + std::pow(10.0, -option.metricDecimals);
        edit.setText(QString::fromStdString(fixedText(shown, option.metricDecimals)));
    }
    std::vector<double> typed;
    // Read back after all edits, in case order, so typed pairs with kOptionCases by index.
    for (const OptionCase& option : kOptionCases) typed.push_back(field(*dialog, option.control).text().toDouble());
    child<QPushButton>(*dialog, "CmdOK").click();
    // The message is streamed only when the assertion fails, which is when a message exists, so
    // front() is never reached on an empty list.
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    for (std::size_t i = 0; i < std::size(kOptionCases); ++i) {
        const OptionCase& option = kOptionCases[i];
        // A stored figure is a whole number of stored steps, so it may miss typed over toShown by
        // up to half a step. The 1e-9 absorbs floating error.
        const double storedStep = 1 / displayDivisor(findOptionField(option.column)->scale);
        EXPECT_NEAR(displayed(option.column), typed[i] / option.toShown, storedStep / 2 + 1e-9) << option.control;
    }
}

TEST_F(UnitsFarmOptionsTest, UnderADecimalCommaEveryFigureIsShownAndTypedWithTheCommaAndStoredAsTyped) {
    // Comma decimals with space grouping, run once per unit system. Each pass checks shown text,
    // then an untouched OK, then a round of typed edits.
    session.conventions.decimalPoint = ',';
    session.conventions.thousandsSeparator = ' ';
    for (const UnitSystem system : {UnitSystem::Imperial, UnitSystem::Metric}) {
        session.state.units.system = system;
        const bool metric = system == UnitSystem::Metric;
        const std::string before = optionTables();
        auto dialog = open();
        for (const OptionCase& option : kOptionCases) {
            // Imperial shows the stored display figure itself, written by plainDecimalText. Metric
            // converts it and fixes the decimals.
            const double shown = displayed(option.column) * (metric ? option.toShown : 1);
            const std::string expected = metric ? fixedText(shown, option.metricDecimals) : plainDecimalText(shown);
            EXPECT_EQ(field(*dialog, option.control).text().toStdString(), withComma(expected)) << option.control;
        }
        child<QPushButton>(*dialog, "CmdOK").click();
        ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().text;
        EXPECT_EQ(optionTables(), before) << "a figure left as shown is stored as it was";

        // Each figure typed a step up, every other one in the plain machine form.
        dialog = open();
        std::vector<double> typed;
        for (std::size_t i = 0; i < std::size(kOptionCases); ++i) {
            const OptionCase& option = kOptionCases[i];
            // Imperial figures are bumped at the hundredths, metric ones at the case's own
            // decimals.
            const int decimals = metric ? option.metricDecimals : 2;
            const double shown = displayed(option.column) * (metric ? option.toShown : 1);
            const std::string text = fixedText(shown + std::pow(10.0, -decimals), decimals);
            // The expected value is parsed from the point form before any comma goes in, so both
            // typed forms must store the same number.
            typed.push_back(std::stod(text));
            // Odd cases are typed with a point and even ones with a comma, so the set covers both
            // forms under a comma convention.
            field(*dialog, option.control).setText(QString::fromStdString(i % 2 ? text : withComma(text)));
        }
        child<QPushButton>(*dialog, "CmdOK").click();
        ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().text;
        for (std::size_t i = 0; i < std::size(kOptionCases); ++i) {
            const OptionCase& option = kOptionCases[i];
            const double storedStep = 1 / displayDivisor(findOptionField(option.column)->scale);
            EXPECT_NEAR(displayed(option.column), typed[i] / (metric ? option.toShown : 1), storedStep / 2 + 1e-9)
                << option.control << (metric ? " in metric" : " in imperial");
        }
    }
}

// Grid cells must take a comma decimal, point grouping and the plain point form.
TEST_F(UnitsFarmOptionsTest, UnderADecimalCommaTheGridsTakeTheCommaToo) {
    session.conventions.decimalPoint = ',';
    session.conventions.thousandsSeparator = '.';
    auto dialog = open();
    QTableWidget& pastures = child<QTableWidget>(*dialog, "FlexPasture");
    QTableWidget& equipment = child<QTableWidget>(*dialog, "FlexEquipment");
    // Row 0's ids select the same records in the SQL checks below.
    const std::string pasture = cellText(pastures, 0, pasture_cell::Id).toStdString();
    const std::string item = cellText(equipment, 0, equipment_cell::Id).toStdString();
    const auto stored = [this](const std::string& query) { return session.projectDb.scalar(query).toDouble(); };
    // Hay is stored in hundredths and shown here in imperial, written plainly with a comma.
    EXPECT_EQ(cellText(pastures, 0, pasture_cell::Hay).toStdString(),
              withComma(plainDecimalText(
                  stored("SELECT HayEquivilant FROM FarmOptionsPasture WHERE PastureID = " + pasture) / 100)));
    const QString acres = cellText(pastures, 0, pasture_cell::Acres);
    pastures.item(0, pasture_cell::Hay)->setText("1,25");
    pastures.item(0, pasture_cell::Acres)->setText(acres + ",0");
    // Read as 1234.6 with the point as grouping, then stored as the whole 1235.
    equipment.item(0, equipment_cell::Cost)->setText("1.234,6");  // grouped
    // A lone point, as in 3.0, is taken as the machine decimal rather than grouping, giving 3.
    equipment.item(0, equipment_cell::Number)->setText("3.0");    // the machine form
    child<QPushButton>(*dialog, "CmdOK").click();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    // 1,25 reads as 1.25, stored in hundredths as 125.
    EXPECT_EQ(stored("SELECT HayEquivilant FROM FarmOptionsPasture WHERE PastureID = " + pasture), 125);
    // Appending ,0 to the shown acres must store the same figure as before.
    EXPECT_EQ(stored("SELECT PastureSize FROM FarmOptionsPasture WHERE PastureID = " + pasture), acres.toDouble());
    EXPECT_EQ(stored("SELECT EquipmentCost FROM FarmOptionsEquipment WHERE EquipmentID = " + item), 1235);
    EXPECT_EQ(stored("SELECT EquipmentNum FROM FarmOptionsEquipment WHERE EquipmentID = " + item), 3);
}

TEST_F(UnitsFarmOptionsTest, UnderADecimalCommaAFigureThatCannotBeReadIsRefusedWithItsRangeAndKept) {
    session.conventions.decimalPoint = ',';
    session.conventions.thousandsSeparator = '.';
    session.state.units.system = UnitSystem::Metric;
    const std::string before = optionTables();
    auto dialog = open();
    // Brings the Flocks page forward before the cull ram price is edited.
    child<QTabBar>(*dialog, "TabStrip").setCurrentIndex(4);  // Flocks
    // The field's range hint must follow the comma convention, so no point may appear in it.
    EXPECT_EQ(field(*dialog, "TxtCullRamPrice").toolTip().toStdString().find('.'), std::string::npos)
        << field(*dialog, "TxtCullRamPrice").toolTip().toStdString();
    // Two decimal commas, a trailing unit, and point grouping in the wrong place.
    for (const char* bad : {"1,2,3", "0,5 kg", "1.50,5"}) {
        field(*dialog, "TxtCullRamPrice").setText(bad);
        ui.messages.clear();
        child<QPushButton>(*dialog, "CmdOK").click();
        // Each refusal must raise exactly one message, keep the dialog open and leave the typed
        // text untouched.
        ASSERT_EQ(ui.messages.size(), 1U) << bad;
        const std::string& text = ui.messages[0].text;
        EXPECT_NE(text.find("The price for cull rams must\nbe between $"), std::string::npos) << text;
        // The bounds in the message are written with the comma.
        EXPECT_NE(text.find(','), std::string::npos) << "the bounds as the person types them: " << text;
        EXPECT_TRUE(dialog->isVisible()) << bad;
        EXPECT_EQ(field(*dialog, "TxtCullRamPrice").text().toStdString(), bad) << "nothing typed is lost";
    }
    // Cancelling after the refusals must leave the tables as they were.
    dialog->reject();
    EXPECT_EQ(optionTables(), before);
}

TEST_F(UnitsFarmOptionsTest, TheFencingPageSpeaksMetresAndSquareMetres) {
    session.state.units.system = UnitSystem::Metric;
    session.conventions.decimalPoint = ',';
    auto dialog = open();
    // The pasture info label speaks hectares and metres under the comma decimal.
    child<QTabBar>(*dialog, "TabStrip").setCurrentIndex(1);  // Pasture Types
    EXPECT_EQ(child<QLabel>(*dialog, "LblPastureInfo").text().toStdString(),
              "You have a total of 20,2 hectares of land, which means you need between 442 and 2702 metres of total "
              "(temporary + permanent) fencing.");
    child<QTabBar>(*dialog, "TabStrip").setCurrentIndex(7);  // Fencing
    // The suggested lengths are the same two figures as the range in the pasture info label and in
    // the length field's tooltip.
    EXPECT_EQ(child<QLabel>(*dialog, "LblPermanentSuggested").text(), "(suggested: 2702)");
    EXPECT_EQ(child<QLabel>(*dialog, "LblTemporarySuggested").text(), "(suggested: 442)");
    EXPECT_EQ(field(*dialog, "TxtPermanentFencingLength").toolTip(),
              "range: 442 and 2702 of total fencing metres (based on the total size of your pastures)");
    // Labels from every page are collected, so captions can be checked by exact text.
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
    for (const char* caption : {"Metres of fencing\npermanent fencing:", "metres", "$ per metre",
                                "Value per metre of fencing:\npermanent fencing:", "square metres",
                                "$ per square metre"})
        EXPECT_TRUE(labels.contains(caption)) << caption;
    // None of the imperial captions may remain in metric.
    for (const char* imperial : {"feet", "$ per foot", "square feet", "$ per square feet"})
        EXPECT_FALSE(labels.contains(imperial)) << imperial;
}

TEST_F(UnitsFarmOptionsTest, RangeMessagesSpeakTheShownUnits) {
    session.state.units.system = UnitSystem::Metric;
    auto dialog = open();
    child<QTabBar>(*dialog, "TabStrip").setCurrentIndex(4);  // Flocks
    // 1000 is expected to be out of range for this field, so OK must raise one range message.
    field(*dialog, "TxtCullRamPrice").setText("1000");
    child<QPushButton>(*dialog, "CmdOK").click();
    ASSERT_EQ(ui.messages.size(), 1U);
    // The message must name the metric unit, not the imperial one.
    EXPECT_NE(ui.messages[0].text.find("per kg"), std::string::npos) << ui.messages[0].text;
    EXPECT_EQ(ui.messages[0].text.find("per pound"), std::string::npos) << ui.messages[0].text;
}

TEST_F(UnitsFarmOptionsTest, ScenarioTargetsAreTypedAsThePersonTypesNumbers) {
    session.conventions.decimalPoint = ',';
    session.conventions.thousandsSeparator = '.';
    // readTrend and readIncome hold the expected targets. Both empty means the dialog must refuse.
    struct Case {
        const char* trend;
        const char* income;
        std::optional<double> readTrend, readIncome;  // none: refused
    };
    const std::optional<double> none;
    // 12.345,6 uses point grouping with a comma, and 2000.5 has a lone point read as the machine
    // decimal. 1,2,5 and 1,23,4 cannot be read, while an empty field is allowed as no target.
    for (const Case& c : {Case{"1,5", "12.345,6", 1.5, 12345.6}, Case{"-0,25", "2000.5", -0.25, 2000.5},
                          Case{"1,2,5", "", none, none}, Case{"", "1,23,4", none, none}}) {
        FrmSaveScenario dialog(session);
        child<QLineEdit>(dialog, "TxtScenarioTitle").setText("Comma farm");
        child<QLineEdit>(dialog, "TxtTargetTrend").setText(c.trend);
        child<QLineEdit>(dialog, "TxtTargetIncome").setText(c.income);
        // Title and matching passwords are filled so the two targets are what accept turns on.
        child<QLineEdit>(dialog, "TxtNewPassword").setText("teach");
        child<QLineEdit>(dialog, "TxtRepeatPassword").setText("teach");
        ui.messages.clear();
        dialog.accept();
        // In both refused cases the other target is empty, so refusal is exactly when both
        // expected values are empty.
        const bool refused = !c.readTrend && !c.readIncome;
        EXPECT_EQ(dialog.result(), refused ? QDialog::Rejected : QDialog::Accepted) << c.trend << " " << c.income;
        if (refused) {
            ASSERT_EQ(ui.messages.size(), 1U);
            EXPECT_NE(ui.messages[0].text.find("must be a number, or left empty."), std::string::npos);
            continue;
        }
        // Accepted targets must come back parsed under the comma convention.
        EXPECT_EQ(dialog.record().targets.indexTrendPerYear, c.readTrend);
        EXPECT_EQ(dialog.record().targets.netFarmIncome, c.readIncome);
    }
}

TEST(NumberSpinBoxes, WriteAndReadThePersonsDecimalSeparatorAndTakeTheMachineForm) {
    Conventions comma;
    comma.decimalPoint = ',';
    comma.thousandsSeparator = ' ';
    NumberSpinBox box;
    // Conventions are applied after the value is set, and the shown text must then be rewritten at
    // once as $1,50 /kg.
    box.setRange(-10, 10);
    box.setDecimals(2);
    box.setPrefix("$");
    box.setSuffix(" /kg");
    box.setValue(1.5);
    box.setConventions(comma);
    EXPECT_EQ(box.text(), "$1,50 /kg");
    struct Case {
        const char* typed;
        QValidator::State state;
        double value;  // after the text is taken
    };
    // Validation is checked first. For states other than Invalid, the text is put in the editor
    // and interpreted, and the value changes only for Acceptable text.
    for (const Case& c : {Case{"$2,25 /kg", QValidator::Acceptable, 2.25},
                          Case{"$-0.75 /kg", QValidator::Acceptable, -0.75},  // the machine form
                          Case{"$12 /kg", QValidator::Intermediate, 1.5},    // beyond the range: as it was
                          Case{"$1,2,3 /kg", QValidator::Intermediate, 1.5},  // unfinished: as it was
                          Case{"$1x /kg", QValidator::Invalid, 1.5}}) {
        // Reset before each case, so a kept value is always 1.5.
        box.setValue(1.5);
        QString text = c.typed;
        int position = 0;
        EXPECT_EQ(box.validate(text, position), c.state) << c.typed;
        if (c.state == QValidator::Invalid) continue;
        // The editor line is set directly, so interpretText sees the typed text without keystroke
        // validation.
        box.findChild<QLineEdit*>()->setText(c.typed);
        box.interpretText();
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.typed;
    }
}

// ---- units and conventions

TEST(UnitsAndConventionsDialog, GivesTheChoicesAndRefusesSeparatorsThatCannotBeReadBack) {
    // Metric units, day-first dates and a currency label go in and must come back unchanged from
    // choices().
    UserSettings choices;
    choices.newProjectUnits = UnitSystem::Metric;
    choices.dateOrder = DateOrderChoice::DayFirst;
    choices.currency = "NZ$";
    FrmConventions dialog(UnitSystem::Metric, choices, nullptr);
    EXPECT_EQ(dialog.projectUnits(), UnitSystem::Metric);
    const UserSettings shown = dialog.choices();
    EXPECT_EQ(shown.newProjectUnits, UnitSystem::Metric);
    EXPECT_EQ(shown.dateOrder, DateOrderChoice::DayFirst);
    EXPECT_EQ(shown.currency, "NZ$");
    // The sample line shows a fixed date, amount and weight under the current choices. In metric
    // the weight reads 68.0 kg.
    EXPECT_EQ(dialog.sample(), "Example: 31/12/2001   NZ$1,234.50   68.0 kg");

    // Imperial units, space grouping and a comma decimal rewrite the sample at once, and the same
    // weight is shown as 150 lb.
    child<QRadioButton>(dialog, "OptProjectImperial").click();
    auto& thousands = child<QComboBox>(dialog, "CboThousands");
    thousands.setCurrentIndex(thousands.findData(QChar(' ')));
    child<QComboBox>(dialog, "CboDecimalPoint").setCurrentIndex(1);  // the comma
    EXPECT_EQ(dialog.projectUnits(), UnitSystem::Imperial);
    EXPECT_EQ(dialog.sample(), "Example: 31/12/2001   NZ$1 234,50   150 lb");

    // Comma grouping now equals the decimal comma, so the sample is replaced by the error text.
    thousands.setCurrentIndex(thousands.findData(QChar(',')));
    EXPECT_EQ(dialog.sample(), "The decimal separator and the thousands separator must differ.");
}

TEST(UserSettingsFile, KeepsEveryChoiceAndFallsBackOnWhatItCannotRead) {
    // The INI file lives in a temporary folder that is removed with the object at the end of the
    // test.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("Tarnwick.ini");
    UserSettings choices;
    choices.newProjectUnits = UnitSystem::Metric;
    choices.dateOrder = DateOrderChoice::System;
    choices.currency = "€";
    choices.decimalPoint = ',';
    // A null character as the thousands separator must survive the round trip as well.
    choices.thousandsSeparator = '\0';
    {
        // The writer is scoped, so its destructor syncs the file before a second QSettings reads
        // it.
        QSettings file(path, QSettings::IniFormat);
        saveUserSettings(file, choices);
    }
    QSettings file(path, QSettings::IniFormat);
    const UserSettings read = loadUserSettings(file);
    EXPECT_EQ(read.newProjectUnits, UnitSystem::Metric);
    EXPECT_EQ(read.dateOrder, DateOrderChoice::System);
    EXPECT_EQ(read.currency, "€");
    EXPECT_EQ(read.decimalPoint, ',');
    EXPECT_EQ(read.thousandsSeparator, '\0');

    // Unreadable values are set on the same settings object and loaded again without reopening the
    // file.
    file.setValue("units/newProjects", "furlongs");
    file.setValue("conventions/dateOrder", "sideways");
    file.setValue("conventions/thousandsSeparator", ",");  // the decimal point too
    const UserSettings fallen = loadUserSettings(file);
    // Unknown units fall back to imperial, and an unknown date order to month first.
    EXPECT_EQ(fallen.newProjectUnits, UnitSystem::Imperial);
    EXPECT_EQ(fallen.dateOrder, DateOrderChoice::MonthFirst);
    // When the thousands separator read equals the decimal point, the decimal point falls back to
    // a point and the comma is kept as grouping.
    EXPECT_EQ(fallen.decimalPoint, '.');
    EXPECT_EQ(fallen.thousandsSeparator, ',');
}

}  // namespace
}  // namespace tarnwick::testing
