#pragma once
#include <array>
#include <optional>
#include <string>

#include "base/conventions.h"

namespace tarnwick {

class Ui;
struct ProjectState;

// The content and the checks of the new-project options dialog, kept apart from any window
// so that the desktop dialog and the command-line tool behave alike. Rows 1 to 6 are the
// flocks with FlockID 1 to 6; columns 1 to 4 are Rams, Ewes, Ram Lambs and Ewe Lambs.
class StartupOptions {
public:
    static constexpr int kFlockRows = 6;
    static constexpr int kCountColumns = 4;
    static constexpr const char* kNotOffered = "---";

    // What the person typed: the year box, the count cells and the tutorial check box.
    struct Entry {
        std::string yearText;
        std::array<std::array<std::string, kCountColumns>, kFlockRows> cells;  // [row - 1][column - 1]
        bool openTutorial = false;

        std::string& cell(int row, int column) { return cells[row - 1][column - 1]; }
        const std::string& cell(int row, int column) const { return cells[row - 1][column - 1]; }
    };

    // The year and the counts may be typed with the person's thousands separators.
    StartupOptions(Ui& ui, ProjectState& state, std::array<std::string, kFlockRows> flockNames,
                   Conventions conventions = {});

    // The entry the window shows when it opens, taken from the project state.
    Entry initialEntry() const;
    const std::string& flockName(int row) const { return flockNames_[row - 1]; }

    // Suffolk takes adult rams only: its other cells always show "---".
    static bool cellOffered(int row, int column);
    // The text a cell keeps after the person typed text into it.
    static std::string typedCellText(int row, int column, const std::string& typed);

    // The warning "OK" gives for the entry, or nothing when every value is acceptable.
    static std::optional<std::string> problemWith(const Entry& entry);

    // "OK": shows the warning and keeps the window open, or stores the entry in the project
    // state and closes the window. True when the window closed.
    bool pressOk(const Entry& entry);
    // "Defaults": closes the window; the project state keeps the values it had.
    void pressDefaults() { closed_ = true; }
    bool closed() const { return closed_; }

private:
    void store(const Entry& entry);

    Ui& ui_;
    ProjectState& state_;
    std::array<std::string, kFlockRows> flockNames_;
    Conventions conventions_;
    bool closed_ = false;
};

// A number as the dialog reads one: decimal text with an optional sign and exponent,
// surrounding spaces allowed. Nothing for any other text.
std::optional<double> parseTypedNumber(const std::string& text);

}  // namespace tarnwick
