#pragma once
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <optional>

namespace tarnwick {

// A read-only, borderless text box on the window colour: one line of a sheep's details.
class DetailBox : public QLineEdit {
public:
    DetailBox(const char* name, QWidget* parent) : QLineEdit(parent) {
        setObjectName(name);
        setReadOnly(true);
        setFrame(false);
        setFocusPolicy(Qt::NoFocus);
        QPalette colours = palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        setPalette(colours);
    }

    // "Caption: value", or the caption with nothing after its colon and space when there is no
    // value; a sheep that is not shown at all gets the bare "Caption:".
    void showValue(const QString& caption, const QString& value) { display(caption + ": " + value); }
    void showCaption(const QString& caption) { display(caption + ":"); }

private:
    // A line too long for the box keeps its caption in view.
    void display(const QString& text) {
        setText(text);
        setCursorPosition(0);
    }
};

inline QString numberText(const std::optional<int>& value) { return value ? QString::number(*value) : QString(); }

// A day number in the system's short date form.
inline QString shortDateText(const std::optional<int>& dayNumber) {
    if (!dayNumber) return {};
    return QLocale::system().toString(QDate(1899, 12, 30).addDays(*dayNumber), QLocale::ShortFormat);
}

}  // namespace tarnwick
