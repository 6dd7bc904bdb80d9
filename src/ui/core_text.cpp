/*
 * Translates texts that the core composes, and installs a translator callback so the core can
 * translate its marked texts itself. coreText tries the whole text first and falls back to line by
 * line.
 */
#include "core_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "base/translatable.h"

namespace tarnwick {
namespace {

QString translated(const QString& text) {
    // An empty text is returned unchanged and never looked up.
    if (text.isEmpty()) return text;
    return QCoreApplication::translate(kCoreTextContext, text.toUtf8().constData());
}

}  // namespace

QString coreText(const QString& whole) {
    const QString translatedWhole = translated(whole);
    // If the whole text has a translation, or has only one line, that result is final. Otherwise
    // "Saved\nflock 3" is split, and each line is translated or kept.
    if (translatedWhole != whole || !whole.contains('\n')) return translatedWhole;
    QStringList lines = whole.split('\n');
    for (QString& line : lines) line = translated(line);
    return lines.join('\n');
}

void translateCoreTexts() {
    setTextTranslator([](const char* context, const char* text) {
        const QString translation = QCoreApplication::translate(context, text);
        // When translate hands back the source text unchanged, no translation exists, and the core
        // receives an empty string.
        return translation == QString::fromUtf8(text) ? std::string() : translation.toStdString();
    });
}

QString coreText(std::string_view text) {
    return coreText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace tarnwick
