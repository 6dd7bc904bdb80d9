/*
 * Keeps the dialog's field texts keyed by columnKey, so any case of a column name finds the same
 * text. An unknown column returns a reference to one static empty string.
 */
#include "farm_options/farm_options_form.h"

#include "base/column_name.h"

namespace tarnwick {

void FarmOptionsForm::setText(std::string_view column, std::string text) { texts_[columnKey(column)] = std::move(text); }

const std::string& FarmOptionsForm::text(std::string_view column) const {
    static const std::string empty;
    const auto found = texts_.find(columnKey(column));
    return found == texts_.end() ? empty : found->second;
}

}  // namespace tarnwick
