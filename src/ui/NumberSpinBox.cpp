#include "NumberSpinBox.h"

#include <QLineEdit>

#include "base/numbers.h"

namespace tarnwick {

void NumberSpinBox::setConventions(const Conventions& conventions) {
    const double kept = value();
    conventions_ = conventions;
    setValue(kept);
    lineEdit()->setText(prefix() + textFromValue(value()) + suffix());
}

QString NumberSpinBox::textFromValue(double value) const {
    return QString::fromStdString(conventions_.asTyped(fixedText(value, decimals())));
}

double NumberSpinBox::valueFromText(const QString& text) const {
    return conventions_.readNumber(bareText(text).toStdString()).value_or(value());
}

// A number within the range is acceptable; a text on its way to one (a sign, a separator, digits
// out of range) is left to be finished; any other character is refused as it is typed.
QValidator::State NumberSpinBox::validate(QString& input, int&) const {
    const QString bare = bareText(input);
    if (const std::optional<double> number = conventions_.readNumber(bare.toStdString()))
        return *number >= minimum() && *number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    const QString allowed = QString("0123456789+-.eE ") + QChar(conventions_.decimalPoint) +
                            (conventions_.thousandsSeparator ? QString(QChar(conventions_.thousandsSeparator)) : "");
    for (const QChar c : bare)
        if (!allowed.contains(c)) return QValidator::Invalid;
    return QValidator::Intermediate;
}

// A text left unfinished goes back to the value the box holds.
void NumberSpinBox::fixup(QString& input) const {
    if (!conventions_.readNumber(bareText(input).toStdString())) input = prefix() + textFromValue(value()) + suffix();
}

QString NumberSpinBox::bareText(const QString& shown) const {
    QString bare = shown;
    if (!prefix().isEmpty() && bare.startsWith(prefix())) bare.remove(0, prefix().size());
    if (!suffix().isEmpty() && bare.endsWith(suffix())) bare.chop(suffix().size());
    return bare.trimmed();
}

}  // namespace tarnwick
