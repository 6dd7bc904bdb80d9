#pragma once
#include <QString>
#include <string_view>

namespace tarnwick {

// A text of the core as a window shows it, translated where the core marked it
// (base/translatable.h): the whole text when it is one marked text, else each line on its own,
// so that the marked lines of a composed message are translated and the rest (names, numbers,
// a system's description) stays as it is.
QString coreText(const QString& text);
QString coreText(std::string_view text);

// Lets the core's marked texts (its messages, the report as shown, the command line's texts)
// pass through the program's translation where the core composes them.
void translateCoreTexts();

}  // namespace tarnwick
