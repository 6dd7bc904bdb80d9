#pragma once
#include <array>
#include <initializer_list>

#include "flock_views/mating_relationships.h"
#include "flock_views/sheep_info_common.h"
#include "flock_views/sheep_kind.h"
#include "flock_views/view_lists.h"
#include "view_host.h"

class QLayout;
class QPushButton;

namespace tarnwick {

class DetailBox;
class SheepList;

// The Matings view: which adult ram each available ewe is to be mated with. Rams on the left,
// available ewes without a ram in the middle, ewes with their ram on the right; a ram takes at
// most 40 ewes.
class FrmMatings : public ViewWindow {
    Q_OBJECT
public:
    FrmMatings(Session& session, ViewHost& host, QWidget* parent = nullptr);

    void update_Form() override;
    // Shows each sheep's index and accuracy beside its number (none with empty cells).
    void showIndexCells(IndexCells cells);
    void update_LstRams();
    void update_LstNotMated();
    void update_LstMated();
    void update_RamDetails();
    void update_EweDetails();
    void update_Buttons();
    // The line under the ewe details: how related she is to the ram selected.
    void update_Relationship();

private:
    void buildLists();
    void buildButtons();
    void buildDetails();
    void layOut();
    QLayout* matingButtons();
    QLayout* detailLines(std::initializer_list<DetailBox*> boxes);

    void mateSelected();
    void clearSelected();
    void mateCurrentEwe();
    void clearCurrentMating();
    void autoMate();
    void afterAssignmentsChanged();
    void showDetails(const SheepKind& kind, const ListEntry* sheep, const std::array<DetailBox*, 3>& boxes);
    EntryList withIndex(EntryList entries) const;

    SheepList* LstRams = nullptr;
    SheepList* LstNotMated = nullptr;
    SheepList* LstMated = nullptr;
    QPushButton* CmdMateSelected = nullptr;
    QPushButton* CmdClearSelected = nullptr;
    QPushButton* CmdAutoMate = nullptr;
    QPushButton* CmdMatingPlan = nullptr;
    QPushButton* CmdRamInfo = nullptr;
    QPushButton* CmdEweInfo = nullptr;
    DetailBox* TxtRamFlock = nullptr;
    DetailBox* TxtRamTotalMates = nullptr;
    DetailBox* TxtRamBirthdate = nullptr;
    DetailBox* TxtEweFlock = nullptr;
    DetailBox* TxtEweLastLambed = nullptr;
    DetailBox* TxtEweBirthdate = nullptr;
    DetailBox* TxtEweRelationship = nullptr;
    MatingRelationships relationships_;
    IndexCells indexCells_;
};

}  // namespace tarnwick
