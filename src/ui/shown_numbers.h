#pragma once
#include <QLocale>
#include <QString>
#include <string>

#include "base/conventions.h"

namespace tarnwick {

// A figure the core wrote in machine form ("-1.25") with the decimal point of the conventions;
// any other text as it is.
inline QString shownFigure(const std::string& text, const Conventions& conventions) {
    return QString::fromStdString(conventions.asTyped(text));
}

// The locale a spin box reads and writes numbers in: the decimal point of the conventions, and
// no thousands separators (a typed figure is plain).
inline QLocale numberLocale(const Conventions& conventions) {
    QLocale locale = conventions.decimalPoint == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

}  // namespace tarnwick
