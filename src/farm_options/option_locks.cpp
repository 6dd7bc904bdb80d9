/*
 * Names the options a scenario can fix: the dialog's pages, each field's column and the Options
 * menu switches. It also checks a filled-in form against the stored options for changes to fixed
 * ones. lockedChangeProblem tests names through pageLocked and fieldLocked, which rest on
 * optionLocked. It compares each fixed field's text with its stored display text, then each grid
 * on a fixed page with its stored rows, and reports only the first difference, fields before
 * grids.
 */
#include "farm_options/option_locks.h"

#include <algorithm>
#include <array>

#include "classroom/option_locks.h"
#include "farm_options/farm_options_store.h"

namespace tarnwick {
namespace {

constexpr std::array<std::string_view, 3> kMenuOptions = {kAutoMateOption, kArchiveSheepOption,
                                                          kArchiveReportsOption};
constexpr std::array<OptionsGrid, 3> kGrids = {OptionsGrid::Pastures, OptionsGrid::Equipment, OptionsGrid::Expenses};

// Any grid other than pastures and equipment falls to the expenses rows; the two overloads read
// the same grid from the form and from the store, so the comparison pairs like with like.
const GridRows& gridRows(const FarmOptionsForm& form, OptionsGrid grid) {
    switch (grid) {
    case OptionsGrid::Pastures: return form.pastures;
    case OptionsGrid::Equipment: return form.equipment;
    default: return form.expenses;
    }
}

const GridRows& gridRows(const FarmOptionsData& data, OptionsGrid grid) {
    switch (grid) {
    case OptionsGrid::Pastures: return data.pastures;
    case OptionsGrid::Equipment: return data.equipment;
    default: return data.expenses;
    }
}

}  // namespace

std::string optionCaption(const OptionField& field) {
    std::string text(field.caption);
    std::replace(text.begin(), text.end(), '\n', ' ');
    // Only one trailing colon goes: "Value per metre of fencing:\npermanent fencing:" becomes
    // "Value per metre of fencing: permanent fencing".
    if (!text.empty() && text.back() == ':') text.pop_back();
    return text;
}

std::string pageLockName(OptionsPage page) {
    std::string name(pageTitle(page));
    std::erase(name, ' ');
    return name;
}

OptionsPage pageOfGrid(OptionsGrid grid) {
    switch (grid) {
    case OptionsGrid::Pastures: return OptionsPage::PastureTypes;
    case OptionsGrid::Equipment: return OptionsPage::Equipment;
    default: return OptionsPage::Expenses;
    }
}

std::vector<std::string> lockableOptionNames() {
    std::vector<std::string> names;
    for (int tab = 0; tab < kOptionsPageCount; ++tab) names.push_back(pageLockName(pageAt(tab)));
    for (const OptionField& field : kOptionFields) names.emplace_back(field.column);
    names.insert(names.end(), kMenuOptions.begin(), kMenuOptions.end());
    return names;
}

std::optional<std::string> lockableOptionName(std::string_view typed) {
    // Each name is tested alone through optionLocked, so the name returned is the stored spelling
    // rather than the typed one; the temporary vector lives through the loop, and the match is
    // moved out of it.
    for (std::string& name : lockableOptionNames())
        if (optionLocked(std::span(&name, 1), typed)) return std::move(name);
    return std::nullopt;
}

bool pageLocked(std::span<const std::string> locked, OptionsPage page) {
    return optionLocked(locked, pageLockName(page));
}

bool fieldLocked(std::span<const std::string> locked, const OptionField& field) {
    return pageLocked(locked, field.page) || optionLocked(locked, field.column);
}

std::string lockedChangeProblem(std::span<const std::string> locked, const FarmOptionsData& stored,
                                const FarmOptionsForm& form) {
    // No fixed options means no change to refuse, and no display texts are built.
    if (locked.empty()) return {};
    for (const OptionField& field : kOptionFields)
        if (fieldLocked(locked, field) && form.text(field.column) != fieldDisplayText(field, stored.general))
            return scenarioFixesMessage(optionCaption(field));
    for (const OptionsGrid grid : kGrids)
        if (pageLocked(locked, pageOfGrid(grid)) && gridRows(form, grid) != gridRows(stored, grid))
            return scenarioFixesMessage(pageTitle(pageOfGrid(grid)));
    return {};
}

}  // namespace tarnwick
