#pragma once
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtGlobal>

// "MS Sans Serif" and "Times New Roman" stand for the platform's sans and serif faces.
namespace tarnwick {

// The layout was drawn for "MS Sans Serif", whose average character is about 9.1 twips wide
// per point. Wider platform faces are set a little smaller so that list entries and detail
// lines fit the controls they were sized for.
inline QFont sansFont(double pointSize) {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    constexpr double kTwipsPerPointOfWidth = 9.1;
    const QFontMetricsF metrics(font);
    const double averageTwips = metrics.averageCharWidth() * 1440.0 / metrics.fontDpi();
    const double scale = kTwipsPerPointOfWidth * pointSize / averageTwips;
    if (scale < 1.0) font.setPointSizeF(pointSize * qMax(scale, 0.8));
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
