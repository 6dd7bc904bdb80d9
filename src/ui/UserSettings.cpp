/*
 * Reads and writes the person's choices in the per-user settings file and turns them into the
 * Conventions the program writes with. Loading starts from the UserSettings defaults and replaces
 * a field only when its stored entry reads back, so a missing or malformed key never stops the
 * program. Date order is stored by name, and separators are stored as one-character texts. After
 * both separators are read, they are checked together and reset to '.' and ',' if the resulting
 * conventions are not usable. Saving writes every key and then syncs.
 */
#include "UserSettings.h"

#include <QLocale>
#include <QSettings>

namespace tarnwick {
namespace {

constexpr const char* kNewProjectUnits = "units/newProjects";
constexpr const char* kDateOrder = "conventions/dateOrder";
constexpr const char* kCurrency = "conventions/currency";
constexpr const char* kDecimalPoint = "conventions/decimalPoint";
constexpr const char* kThousandsSeparator = "conventions/thousandsSeparator";

// Anything other than System or DayFirst is stored as "monthFirst".
QString dateOrderName(DateOrderChoice choice) {
    switch (choice) {
    case DateOrderChoice::System: return "system";
    case DateOrderChoice::DayFirst: return "dayFirst";
    case DateOrderChoice::MonthFirst: break;
    }
    return "monthFirst";
}

// A missing key reads as an empty text, which matches no name and keeps the fallback.
DateOrderChoice dateOrderOf(const QString& name, DateOrderChoice fallback) {
    if (name == "system") return DateOrderChoice::System;
    if (name == "dayFirst") return DateOrderChoice::DayFirst;
    if (name == "monthFirst") return DateOrderChoice::MonthFirst;
    return fallback;
}

// One character of ASCII punctuation or a space (a separator may be none: the empty text).
char separatorOf(const QVariant& stored, char fallback, bool mayBeNone) {
    // A missing key gives an invalid QVariant and keeps the fallback. Only a stored empty text
    // means no separator, and only where that is allowed. For example, "" gives '\0' for the
    // thousands separator but the default for the decimal point, and "ab" gives the fallback.
    if (!stored.isValid()) return fallback;
    const QString text = stored.toString();
    if (text.isEmpty()) return mayBeNone ? '\0' : fallback;
    if (text.size() != 1 || text[0].unicode() > 0x7e) return fallback;
    return static_cast<char>(text[0].unicode());
}

}  // namespace

Conventions UserSettings::conventions() const {
    Conventions conventions;
    // The system's order is looked up on each call, so a change of locale shows the next time
    // conventions are built.
    conventions.dateOrder = dateOrder == DateOrderChoice::System   ? systemDateOrder()
                            : dateOrder == DateOrderChoice::DayFirst ? DateOrder::DayFirst
                                                                     : DateOrder::MonthFirst;
    conventions.currency = currency;
    conventions.decimalPoint = decimalPoint;
    conventions.thousandsSeparator = thousandsSeparator;
    return conventions;
}

DateOrder systemDateOrder() {
    // Only the first 'd' and the first 'M' of the short format are compared. For example,
    // "dd/MM/yyyy" gives 0 < 3, so DayFirst, and "M/d/yy" gives MonthFirst. If either letter is
    // missing, the result is MonthFirst.
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf('d');
    const qsizetype month = format.indexOf('M');
    return day >= 0 && month >= 0 && day < month ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

UserSettings loadUserSettings(QSettings& settings) {
    UserSettings choices;
    // The parsed value is copied in only when parseUnitSystem reports success, so an unknown name
    // keeps the default.
    UnitSystem units = choices.newProjectUnits;
    if (parseUnitSystem(settings.value(kNewProjectUnits).toString().toStdString(), units))
        choices.newProjectUnits = units;
    choices.dateOrder = dateOrderOf(settings.value(kDateOrder).toString(), choices.dateOrder);
    // A present but blank currency is kept as an empty string; only a missing key keeps "$".
    if (settings.contains(kCurrency)) choices.currency = settings.value(kCurrency).toString().trimmed().toStdString();
    choices.decimalPoint = separatorOf(settings.value(kDecimalPoint), choices.decimalPoint, false);
    choices.thousandsSeparator = separatorOf(settings.value(kThousandsSeparator), choices.thousandsSeparator, true);
    // Separators that could not be read back together fall back to the plain form.
    if (!choices.conventions().usable()) {
        choices.decimalPoint = '.';
        choices.thousandsSeparator = ',';
    }
    return choices;
}

void saveUserSettings(QSettings& settings, const UserSettings& choices) {
    settings.setValue(kNewProjectUnits, QString::fromStdString(unitSystemName(choices.newProjectUnits)));
    settings.setValue(kDateOrder, dateOrderName(choices.dateOrder));
    settings.setValue(kCurrency, QString::fromStdString(choices.currency));
    settings.setValue(kDecimalPoint, QString(QChar(choices.decimalPoint)));
    // No separator is stored as an empty text, which separatorOf reads back as '\0'.
    settings.setValue(kThousandsSeparator,
                      choices.thousandsSeparator == '\0' ? QString() : QString(QChar(choices.thousandsSeparator)));
    // Writes to disk now rather than whenever QSettings would flush.
    settings.sync();
}

QSettings& programSettings() {
    // Built on the first call and shared by every caller, as an INI file in the user's scope.
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tarnwick", "Tarnwick");
    return settings;
}

}  // namespace tarnwick
