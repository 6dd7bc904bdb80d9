// LoadGeneticParameters: reads the genetic model of the open project into the session.
#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <string>

#include "base/ui.h"
#include "base/translatable.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// kIncomplete marks a query that returned the wrong number of rows. kInvalid marks a matrix that
// fails factoring, and it is also what LoadGeneticParameters returns when an exception escapes a
// step.
enum LoadResult { kLoaded = 0, kIncomplete = 1, kInvalid = 2 };

// Each step reads one part of the model; a step that returns false has shown its message and
// set the result, and the load ends there.
class GeneticParameterLoad {
public:
    // Binds references to the session's database and genetic model, so every step writes straight
    // into session.genetics. A load that stops part way keeps the parts already read.
    explicit GeneticParameterLoad(Session& session)
        : session_(session), db_(session.projectDb), model_(session.genetics) {}

    // sizeArrays needs numTraits, so it runs only after readNumTraits succeeds. && stops at the
    // first read that fails, and factoring runs only once every table has been read. If
    // readNumTraits fails, the model keeps what the previous load left.
    int run() {
        if (readNumTraits()) {
            sizeArrays();
            if (readGeneticMatrix() && readEnvironmentalMatrix() && readSexEffect() && readBreedMeans() &&
                readThresholds())
                factorMatrices();
        }
        return result_;
    }

private:
    // Shows the lines as one error message and records the result. It returns false so that a step
    // can end with return fail(...).
    bool fail(LoadResult result, std::initializer_list<std::string_view> lines) {
        session_.ui.message(joinLines(lines), Icon::Error);
        result_ = result;
        return false;
    }

    // ProjectVariables must give exactly one row; zero or several rows count as incomplete. A
    // value outside 0..255 throws DbError, which LoadGeneticParameters reports and turns into
    // kInvalid. The count is copied into both the session state and the model.
    bool readNumTraits() {
        const Recordset rs = db_.OpenRecordset("SELECT NumTraits FROM ProjectVariables");
        if (rs.RecordCount() != 1)
            return fail(kIncomplete,
                        {QT_TRANSLATE_NOOP("Core", "There has been an error in the ProjectVariables table"), QT_TRANSLATE_NOOP("Core", "trying to read in numTraits.")});
        const int numTraits = rs["numTraits"].toInt();
        if (numTraits < 0 || numTraits > 255) throw DbError("Overflow");  // the column is a byte
        session_.state.numTraits = numTraits;
        model_.numTraits = numTraits;
        return true;
    }

    // Both matrices become numTraits by numTraits zeros; 7 traits give 7 rows of 7. The fixed
    // arrays are zeroed, so a table that is read only in part leaves zeros rather than values from
    // an earlier project.
    void sizeArrays() {
        const auto n = static_cast<std::size_t>(model_.numTraits);
        model_.gvMatrix.assign(n, std::vector<double>(n, 0.0));
        model_.evMatrix.assign(n, std::vector<double>(n, 0.0));
        model_.sexEffectMultiplier = {};
        model_.breedMeans = {};
        model_.fertilityMatrixes = {};
    }

    // The seven trait columns of the current row, also written to the debugging file.
    TraitVector traitRow(const Recordset& rs) {
        TraitVector row{};
        for (int trait = 0; trait < kTraitCount; ++trait) row[trait] = rs[kTraitNames[trait]].toDouble();
        // Each row goes to the debugging file in the order it is read, after the header its caller
        // wrote.
        session_.debug.writeNumbers(row);
        return row;
    }

    // rowIndex comes from GeneticID, so an unexpected ID or a matrix row narrower than the trait
    // row throws out_of_range. That ends the whole load as kInvalid through the outer catch. The
    // row is copied into the start of the matrix row.
    static void storeRow(Matrix& matrix, int rowIndex, const TraitVector& row) {
        if (rowIndex < 0 || rowIndex >= static_cast<int>(matrix.size()) ||
            matrix[rowIndex].size() < row.size())
            throw std::out_of_range("Subscript out of range");
        std::copy(row.begin(), row.end(), matrix[rowIndex].begin());
    }

    // GV rows are GeneticID 1..20, and the row count must equal numTraits. Each record lands at
    // GeneticID - 1, so ID 1 fills row 0, whatever order the records arrive in.
    bool readGeneticMatrix() {
        Recordset rs = db_.OpenRecordset("SELECT * FROM Genetics WHERE ((GeneticID > 0) AND (GeneticID <= 20))");
        if (rs.RecordCount() != model_.numTraits)
            return fail(kIncomplete, {QT_TRANSLATE_NOOP("Core", "There has been an error in the genetics table"), QT_TRANSLATE_NOOP("Core", "trying to read the GV matrix")});
        session_.debug.write({std::string("GV 0")});
        for (; !rs.eof(); rs.MoveNext()) {
            const TraitVector row = traitRow(rs);
            storeRow(model_.gvMatrix, rs["GeneticID"].toInt() - 1, row);
        }
        return true;
    }

    // EV rows are GeneticID 21..40, stored at GeneticID - 21, so ID 21 fills row 0. An empty set
    // fails before any reading; a wrong count is reported only after the loop.
    bool readEnvironmentalMatrix() {
        Recordset rs = db_.OpenRecordset("SELECT * FROM Genetics WHERE ((GeneticID > 20) AND (GeneticID <= 40))");
        if (rs.RecordCount() == 0) return failEnvironmentalRows();
        // The header carries numTraits + 1, so 7 traits write "EV 8".
        session_.debug.write({"EV " + std::to_string(model_.numTraits + 1)});
        // Reads numTraits rows whatever the count: too few rows make the reading itself fail.
        for (int i = 0; i < model_.numTraits; ++i) {
            const TraitVector row = traitRow(rs);
            storeRow(model_.evMatrix, rs["GeneticID"].toInt() - 21, row);
            rs.MoveNext();
        }
        if (rs.RecordCount() != model_.numTraits) return failEnvironmentalRows();
        return true;
    }

    // The same message serves both the empty set and the wrong count.
    bool failEnvironmentalRows() {
        return fail(kIncomplete, {QT_TRANSLATE_NOOP("Core", "There has been an error in the genetics table"), QT_TRANSLATE_NOOP("Core", "trying to read the EV matrix")});
    }

    // The ram multiplier comes from the BirthWeight column of GeneticID 50, and the ewe multiplier
    // is fixed at 1. Index 0 stays zero.
    bool readSexEffect() {
        const Recordset rs = db_.OpenRecordset("SELECT BirthWeight FROM Genetics WHERE GeneticID = 50");
        if (rs.RecordCount() != 1)
            return fail(kIncomplete, {QT_TRANSLATE_NOOP("Core", "There has been an error in the Genetics table"),
                                      QT_TRANSLATE_NOOP("Core", "trying to read in the sex effect multiplier.")});
        model_.sexEffectMultiplier[kSexRam] = rs["BirthWeight"].toDouble();
        model_.sexEffectMultiplier[kSexEwe] = 1;
        return true;
    }

    // One row per flock 1..6 at GeneticID flock*100 + 1, so flock 3 reads ID 301. Flock indices 0
    // and 7 stay zero.
    bool readBreedMeans() {
        for (int flock = 1; flock <= 6; ++flock) {
            const Recordset rs =
                db_.OpenRecordset("SELECT * FROM Genetics WHERE GeneticID = " + std::to_string(flock * 100 + 1));
            if (rs.RecordCount() != 1)
                return fail(kIncomplete, {QT_TRANSLATE_NOOP("Core", "There has been an error in the Genetics table"), QT_TRANSLATE_NOOP("Core", "trying to read in means.")});
            for (int trait = 0; trait < GeneticParameters::kMeanTraits; ++trait)
                model_.breedMeans[trait][flock] = rs[kTraitNames[trait]].toDouble();
        }
        return true;
    }

    // Flocks 1..5 each need exactly kThresholdRows rows with IDs base+11..base+16. For flock 2
    // that is 211..216, which readThresholdRow maps to rows 0..5. Flock 6 and up keep their zeroed
    // thresholds.
    bool readThresholds() {
        for (int flock = 1; flock <= 5; ++flock) {
            const int base = flock * 100;
            Recordset rs = db_.OpenRecordset("SELECT * FROM Genetics WHERE ((GeneticID > " + std::to_string(base + 10) +
                                             ") AND (GeneticID <= " + std::to_string(base + 16) + "));");
            session_.debug.emptyLine();
            session_.debug.write({"Litter Size " + std::to_string(flock)});
            if (rs.RecordCount() != GeneticParameters::kThresholdRows)
                return fail(kIncomplete,
                            {QT_TRANSLATE_NOOP("Core", "There has been an error in the genetics table"), QT_TRANSLATE_NOOP("Core", "trying to read the Fertility matrixes.")});
            for (; !rs.eof(); rs.MoveNext()) readThresholdRow(rs, flock, rs["GeneticID"].toInt() - base - 11);
        }
        session_.debug.emptyLine();
        return true;
    }

    // The five period columns are stored in the first five trait columns.
    void readThresholdRow(const Recordset& rs, int flock, int row) {
        // A GeneticID outside the six slots throws, which ends the load as kInvalid.
        if (row < 0 || row >= GeneticParameters::kThresholdRows) throw std::out_of_range("Subscript out of range");
        std::array<double, 5> values{};
        for (int period = 1; period <= 5; ++period) values[period - 1] = rs[kTraitNames[period - 1]].toDouble();
        session_.debug.writeNumbers(values);
        // Periods are stored at indices 1..5, so column 0 of each row stays zero.
        for (int period = 1; period <= 5; ++period) model_.fertilityMatrixes[flock][row][period] = values[period - 1];
    }

    // The environmental matrix is tested first.
    void factorMatrices() {
        // A true return from CholeskyFactor is taken as failure. Factoring happens in place, so if
        // EV fails, GV is left unfactored.
        if (CholeskyFactor(model_.numTraits, model_.evMatrix)) {
            fail(kInvalid, {QT_TRANSLATE_NOOP("Core", "ERROR: the EV matrix in the database is not a"), QT_TRANSLATE_NOOP("Core", "variance co-variance matrix.")});
            return;
        }
        if (CholeskyFactor(model_.numTraits, model_.gvMatrix))
            fail(kInvalid, {QT_TRANSLATE_NOOP("Core", "ERROR: the GV matrix in the database is not a"), QT_TRANSLATE_NOOP("Core", "variance co-variance matrix.")});
    }

    Session& session_;
    Database& db_;
    GeneticParameters& model_;
    // Starts as kLoaded; only fail changes it.
    int result_ = kLoaded;
};

}  // namespace

// Any std::exception from any step, such as DbError or out_of_range, is shown after the fixed
// lines, an empty line and its what() text, and the call returns kInvalid. Whatever was read
// before the throw stays in session.genetics.
int LoadGeneticParameters(Session& session) {
    try {
        return GeneticParameterLoad(session).run();
    } catch (const std::exception& error) {
        session.ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "There has been a critical error reading in genetic"),
                                      QT_TRANSLATE_NOOP("Core", "information in either the Genetics table or the"),
                                      QT_TRANSLATE_NOOP("Core", "ProjectVariables table."), "", error.what()}),
                           Icon::Error);
        return kInvalid;
    }
}

}  // namespace tarnwick
