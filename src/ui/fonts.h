#pragma once
#include <QApplication>
#include <QFont>
#include <QFontDatabase>

// The layout names "MS Sans Serif" 8.25 point, its platform's standard dialog font, and a few
// sizes around it. The application's font (the desktop's choice) stands for 8.25 point and the
// other sizes keep their proportion to it, so that every window follows the desktop's font
// size; controls are made wide enough for their texts rather than the fonts small enough.
namespace tarnwick {

inline constexpr double kLayoutBasePoints = 8.25;

// The application's font size for each layout point.
inline double layoutFontScale() {
    const double points = QApplication::font().pointSizeF();
    return (points > 0 ? points : 9.0) / kLayoutBasePoints;
}

inline QFont sansFont(double pointSize) {
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize * layoutFontScale());
    return font;
}

inline QFont serifFont(double pointSize, bool bold = false, bool italic = false, bool underline = false) {
    QFont font("Times New Roman");
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize * layoutFontScale());
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Fixed pitch, so that the report's columns line up; as large as the application's font.
inline QFont fixedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kLayoutBasePoints * layoutFontScale());
    return font;
}

}  // namespace tarnwick
