#pragma once
#include <gtest/gtest.h>

#include <string>

#include "farm_options/farm_option_fields.h"
#include "farm_options/farm_options_store.h"
#include "support/session_fixture.h"

namespace tarnwick::testing {

// A default project with its farm options loaded, and the form the dialog would show for them.
class FarmOptionsTest : public SessionTest {
protected:
    FarmOptionsTest() {
        makeDefaultProject();
        data = *loadFarmOptions(session);
        form = formShowing(data);
    }

    static FarmOptionsForm formShowing(const FarmOptionsData& shown) {
        FarmOptionsForm result;
        for (const OptionField& field : kOptionFields)
            result.setText(field.column, fieldDisplayText(field, shown.general));
        result.pastures = shown.pastures;
        result.equipment = shown.equipment;
        result.expenses = shown.expenses;
        return result;
    }

    // A value with its kind, so that 40 and 40.0 and "40" tell apart.
    static std::string typed(const Value& value) {
        if (value.isNull()) return "null";
        if (value.isInteger()) return "i:" + value.toText();
        if (value.isDouble()) return "d:" + value.toText();
        return "t:" + value.toText();
    }

    // Every row of a table, one line each, cells separated by "|".
    std::string dump(const std::string& table) {
        Recordset rows = session.projectDb.OpenRecordset("SELECT * FROM " + table);
        std::string text;
        for (; !rows.eof(); rows.MoveNext()) {
            for (std::size_t i = 0; i < rows.columns().size(); ++i) text += typed(rows.field(i)) + "|";
            text += "\n";
        }
        return text;
    }

    FarmOptionsData data;
    FarmOptionsForm form;
};

}  // namespace tarnwick::testing
