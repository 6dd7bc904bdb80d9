#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/day_number.h"
#include "report/report_lines.h"
#include "support/session_fixture.h"

namespace tarnwick::testing {

inline std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// label followed by spaces to width, then each field right-aligned in its own width.
inline std::string row(const std::string& label, int width,
                       std::initializer_list<std::pair<std::string, int>> fields = {}) {
    std::string text = label + sp(width - static_cast<int>(label.size()));
    for (const auto& [field, fieldWidth] : fields) text += sp(fieldWidth - static_cast<int>(field.size())) + field;
    return text;
}

// One row of Rams or Ewes with only the columns the report reads.
struct Sheep {
    int id = 0;
    int flock = 1;
    std::string status = "A";
    std::optional<int> birth{};
    std::optional<int> exit{};
    std::optional<int> weight = 100;
    std::optional<double> trueWeaning{};
    double pheWeaning = 60;
    double pheYearling = 110;
    double fleece = 7;
    int dam = 0;
    std::optional<int> lastLambed{};
    std::optional<int> lastLambed2{};
};

// A default project whose report date is 15 March 2002, with helpers to add sheep and read
// the lines of a section.
class ReportTest : public SessionTest {
protected:
    static inline const int d = dayNumber(2002, 3, 15);

    // The default project, built without waiting for the disk after every statement.
    ReportTest() {
        session.projectDb = Database::CreateDatabase(session.paths.workingCopyPath);
        session.projectDb.Execute("PRAGMA synchronous = OFF");
        createTables(session.projectDb);
        session.projectDb.Execute(
            "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) "
            "VALUES (36526, 1, False, True, True)");
        insertDefaultData(session.projectDb, session.state.numTraits);
        session.state.curDate = d;
    }

    void addRam(const Sheep& sheep) { insert("Rams", sheep); }
    void addEwe(const Sheep& sheep) { insert("Ewes", sheep); }

    // Reseeds the session so that the fleece noise of the next sheep stays below half a pound,
    // and a wool total of whole-pound fleeces can be worked out by hand.
    void quietWoolNoise(int sheep) {
        for (std::uint64_t seed = 1;; ++seed) {
            RandomSource probe(seed);
            bool quiet = true;
            for (int i = 0; i < sheep; ++i) quiet = quiet && std::abs(0.3 * probe.NormalDeviate()) < 0.45;
            if (quiet) {
                session.random = RandomSource(seed);
                return;
            }
        }
    }

    void execute(const std::string& sql) { session.projectDb.Execute(sql); }

    // The lines of a text whose lines end in "\r\n"; fails the test on a bare "\n".
    static std::vector<std::string> linesOf(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << "text does not end with a line end";
                break;
            }
            const std::string line = text.substr(start, end - start);
            EXPECT_EQ(line.find('\n'), std::string::npos) << "bare line feed in: " << line;
            lines.push_back(line);
            start = end + 2;
        }
        return lines;
    }

    static std::vector<std::string> linesOf(const ReportLines& out) { return linesOf(out.text()); }

    // The first line that starts with prefix, or "" when there is none.
    static std::string lineStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
        for (const auto& line : lines)
            if (line.rfind(prefix, 0) == 0) return line;
        return {};
    }

private:
    void insert(const std::string& table, const Sheep& sheep) {
        auto optionalInt = [](const std::optional<int>& v) { return v ? Value(*v) : Value(); };
        auto optionalDouble = [](const std::optional<double>& v) { return v ? Value(*v) : Value(); };
        std::string columns =
            "SheepID, FlockID, Status, Birthdate, ExitDate, currentWeight, TrueWeaningWeight, pheWeaningWeight, "
            "pheYearlingWeight, pheFleeceWeight, DamID";
        std::vector<Value> values{sheep.id, sheep.flock, sheep.status, optionalInt(sheep.birth),
                                  optionalInt(sheep.exit), optionalInt(sheep.weight),
                                  optionalDouble(sheep.trueWeaning), sheep.pheWeaning, sheep.pheYearling,
                                  sheep.fleece, sheep.dam};
        if (table == "Ewes") {
            columns += ", LastLambed, LastLambed2, MatingStatus";
            values.push_back(optionalInt(sheep.lastLambed));
            values.push_back(optionalInt(sheep.lastLambed2));
            values.push_back(1);
        }
        std::string marks = "?";
        for (std::size_t i = 1; i < values.size(); ++i) marks += ", ?";
        session.projectDb.Execute("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")", values);
    }
};

}  // namespace tarnwick::testing
