#pragma once
#include <QFont>
#include <QFontDatabase>

// "MS Sans Serif" and "Times New Roman" stand for the platform's sans and serif faces.
namespace tarnwick {

inline QFont sansFont(double pointSize) {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

inline QFont serifFont(double pointSize, bool bold = false, bool italic = false, bool underline = false) {
    QFont font("Times New Roman");
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Fixed pitch, so that the report's columns line up.
inline QFont fixedFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

}  // namespace tarnwick
