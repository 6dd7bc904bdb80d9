#pragma once
#include <QDialog>

#include "UserSettings.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tarnwick {

// Units and conventions: the open project's units, the units of new projects, and how dates
// and amounts are written. The dialog only collects the choices; its opener applies them.
class FrmConventions : public QDialog {
    Q_OBJECT
public:
    FrmConventions(UnitSystem projectUnits, const UserSettings& choices, QWidget* parent = nullptr);

    UnitSystem projectUnits() const;
    UserSettings choices() const;

    // The example line under the choices, as they stand.
    QString sample() const;

private:
    QWidget* buildUnits(UnitSystem projectUnits, UnitSystem newProjectUnits);
    QWidget* buildConventions(const UserSettings& choices);
    void showSample();
    void pressOk();

    QButtonGroup* projectUnits_ = nullptr;
    QButtonGroup* newProjectUnits_ = nullptr;
    QComboBox* CboDateOrder = nullptr;
    QLineEdit* TxtCurrency = nullptr;
    QComboBox* CboDecimalPoint = nullptr;
    QComboBox* CboThousands = nullptr;
    QLabel* LblSample = nullptr;
};

}  // namespace tarnwick
