#pragma once
#include <QLineEdit>
#include <QStringList>
#include <optional>

#include "base/conventions.h"
#include "base/day_number.h"
#include "base/units.h"
#include "core_text.h"
#include "flock_views/sheep_kind.h"
#include "window_layout.h"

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

    // Wide enough for the caption followed by the widest of the values it may show.
    void fitValues(const QString& caption, const QStringList& values) {
        QStringList lines;
        for (const QString& value : values) lines << caption + ": " + value;
        setMinimumWidth(lineEditWidthFor(*this, lines));
    }

private:
    // A line too long for the box keeps its caption in view.
    void display(const QString& text) {
        setText(text);
        setCursorPosition(0);
    }
};

inline QString numberText(const std::optional<int>& value) { return value ? QString::number(*value) : QString(); }

// A day number in the one form of date the program shows everywhere (the side bar, the grids).
inline QString shortDateText(const Conventions& conventions, const std::optional<int>& dayNumber) {
    return dayNumber ? QString::fromStdString(conventions.date(*dayNumber)) : QString();
}

// A weight stored in pounds: whole pounds as a bare number, as ever, or kilograms to 0.1 kg
// with their unit.
inline QString weightText(const Units& units, const Conventions& conventions, const std::optional<int>& pounds) {
    if (!pounds) return {};
    if (!units.metric()) return QString::number(*pounds);
    return QString::fromStdString(conventions.number(units.weight(*pounds), units.weightDecimals(0)) + " " +
                                  units.weightUnit());
}

// Weights as wide as any a detail box shows, in either units.
inline QStringList weightSamples() { return {"8888", "888.8 kg"}; }

// The caption of a ram's or ewe's record box: "Total Mates" or "Last Lambed".
inline QString recordCaption(const SheepKind& kind) {
    return coreText(kind.recordCaption);
}

// A ram's or ewe's record box: total mates as a number, the last lambing as a date.
inline void showRecord(DetailBox& box, const SheepKind& kind, const std::optional<int>& record,
                       const Conventions& conventions) {
    box.showValue(recordCaption(kind), kind.recordIsDate ? shortDateText(conventions, record) : numberText(record));
}

// Dates as wide as any the detail boxes show: a two-digit day of every month.
inline QStringList shortDateSamples() {
    QStringList dates;
    for (int month = 1; month <= 12; ++month) dates << shortDateText(Conventions{}, dayNumber(2000, month, 28));
    return dates;
}

}  // namespace tarnwick
