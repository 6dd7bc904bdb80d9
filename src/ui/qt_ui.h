#pragma once
#include <QPointer>
#include <QWidget>

#include "base/ui.h"

namespace tarnwick {

// The Ui seam over Qt: message boxes, file dialogs, the input box and the busy pointer.
class QtUi : public Ui {
public:
    void setParentWindow(QWidget* window) { parent_ = window; }

    Answer message(const std::string& text, Icon icon, Buttons buttons, std::string_view title) override;
    std::string openFileName(const FileDialogRequest& request) override;
    std::string saveFileName(const FileDialogRequest& request) override;
    std::string inputBox(const std::string& prompt, std::string_view title, const std::string& defaultText) override;
    void setBusy(bool busy) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace tarnwick
