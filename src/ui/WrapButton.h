#pragma once
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tarnwick {

// A push button whose caption wraps onto several lines when the button is narrower than it.
class WrapButton : public QPushButton {
public:
    WrapButton(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
        painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                             QPalette::ButtonText);
    }
};

}  // namespace tarnwick
