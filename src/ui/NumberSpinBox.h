#pragma once
#include <QDoubleSpinBox>

#include "base/conventions.h"

namespace tarnwick {

// A spin box that writes its number as the person types numbers (their decimal separator, no
// grouping) and reads it in their conventions or in the plain machine form, which a locale
// cannot do for every choice of separators.
class NumberSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit NumberSpinBox(QWidget* parent = nullptr) : QDoubleSpinBox(parent) {}

    void setConventions(const Conventions& conventions);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    // The typed text without the prefix and suffix shown around it.
    QString bareText(const QString& shown) const;

    Conventions conventions_;
};

}  // namespace tarnwick
