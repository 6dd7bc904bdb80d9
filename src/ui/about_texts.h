/*
 * Gives the texts of the about box and the splash window as inline functions. Each one passes
 * through QCoreApplication::translate under the "About" context, so a loaded translation replaces
 * the English. The version and release texts put the version into %1.
 */
#pragma once
#include <QCoreApplication>
#include <QString>

// The texts of the about box and the splash window.
namespace tarnwick {

#ifndef TARNWICK_VERSION
// Used only when the build does not define the version itself.
#define TARNWICK_VERSION "0.1"
#endif

// The placeholder %1 is filled in after translation, so translated texts keep the version.
inline QString versionText() { return QCoreApplication::translate("About", "Version %1").arg(TARNWICK_VERSION); }
inline QString releaseText() {
    return QCoreApplication::translate("About", "Teaching release %1").arg(TARNWICK_VERSION);
}
inline QString rightsText() {
    return QCoreApplication::translate(
        "About",
        "Tarnwick may be copied and used freely for teaching and study. It comes with no warranty of any kind.");
}
inline QString developersText() {
    return QCoreApplication::translate(
        "About",
        "Tarnwick was developed by the Tarnwick project as a teaching simulation for students of animal "
        "science: flock genetics, selection, accelerated lambing and the economics of a sheep farm. "
        "Its development was funded by the courses that use it.");
}
inline QString creditsText() {
    return QCoreApplication::translate(
        "About", "Genetic model, farm economics, programming, artwork and user guide: the Tarnwick developers.");
}

}  // namespace tarnwick
