#pragma once
#include <QDialog>

namespace tarnwick {

// The about box: the program's name, version, rights, makers and credits beside the logo.
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* parent = nullptr);
};

}  // namespace tarnwick
