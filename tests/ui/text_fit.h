#pragma once
#include <string>
#include <vector>

class QWidget;

namespace tarnwick::testing {

// Every text of the shown widgets of a window (and of the window itself) that needs more room
// than its widget gives it, measured with the widget's own font against its content rectangle:
// labels (wrapped ones as wrapped), push buttons, check boxes and option buttons, line edits,
// the entries of lists, the cells and headings of grids (headings in bold, as a selected
// column shows them) and the tabs of tab bars. One line per text, naming the widget, the text
// and the pixels it needs and has; empty when every text fits.
std::vector<std::string> clippedTexts(const QWidget& window);

}  // namespace tarnwick::testing
