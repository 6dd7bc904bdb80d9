#pragma once
#include <array>

#include "flock_views/sheep_kind.h"
#include "view_host.h"

class QButtonGroup;
class QLayout;
class QVBoxLayout;
class QLineEdit;
class QPushButton;

namespace tarnwick {

class DetailBox;
class SheepList;
struct ListEntry;

// The Sell/Buy view: sell rams and ewes one at a time (double-click) or by selection on the
// right; buy new adult Dorset, Finnsheep or Suffolk sheep on the left. Sales are final.
class FrmSell : public ViewWindow {
    Q_OBJECT
public:
    FrmSell(Session& session, ViewHost& host, QWidget* parent = nullptr);

    void update_Form() override;
    void update_LstRams();
    void update_LstEwes();
    void update_RamDisplay();
    void update_EweDisplay();

private:
    QLayout* buildBuyHalf();
    QLayout* buildSellHalf();
    void buildDetails();

    void sellCurrent(SheepList& list, int sex);
    void sellSelected(SheepList& list, int sex);
    void updateDisplayOf(const SheepList& list);
    void showDetails(const SheepKind& kind, const ListEntry* sheep, const std::array<DetailBox*, 3>& boxes);
    void buy();

    QButtonGroup* OpBuy = nullptr;
    QLineEdit* TxtBuy = nullptr;
    QPushButton* CmdBuy = nullptr;
    SheepList* LstRams = nullptr;
    SheepList* LstEwes = nullptr;
    QPushButton* CmdSellRams = nullptr;
    QPushButton* CmdSellEwes = nullptr;
    QPushButton* CmdRamInfo = nullptr;
    QPushButton* CmdEweInfo = nullptr;
    DetailBox* TxtRamWeight = nullptr;
    DetailBox* TxtRamTotalMates = nullptr;
    DetailBox* TxtRamBirthdate = nullptr;
    DetailBox* TxtEweWeight = nullptr;
    DetailBox* TxtEweLastLambed = nullptr;
    DetailBox* TxtEweBirthdate = nullptr;
    std::array<QVBoxLayout*, 2> detailRows_{};  // the ram's and the ewe's detail lines
};

}  // namespace tarnwick
