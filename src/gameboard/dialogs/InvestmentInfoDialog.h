#pragma once

#include "engine/core/Collections.h"
#include "gameboard/automation/GolemStock.h"
#include "ui/dialogs/BaseDialog.h"

class InvestmentInfoDialogInfoCell;
class InvestmentInfoDialogInfoCellLayout;
class InvestmentUI;
class PageScroller;
class WorkerCell;
class WorkerCellLayout;
struct InvestmentConfig;

/// One building in detail: its workers and automation on the first page, its figures and purchase on the second. The
/// board stays in reach around it, and the dialog closes when the player turns to something else there.
class InvestmentInfoDialog : public BaseDialog {
public:
    /// The configured conditions pass, and no such dialog is on top.
    static bool CanDisplay();

    void Populate(std::shared_ptr<const InvestmentConfig> config);
    /// Empty until the dialog is populated.
    const std::string& investmentName() const { return m_investmentName; }

    void OnWorkersButtonClick();
    void OnStatsButtonClick();
    void OnAutomateButtonClick();
    void OnInvestmentPerkButton();
    /// Opens the automation dialog.
    void OnRequirementClick();

    Ref<Image> investmentIcon;
    Ref<Label> investmentLevelText;
    Ref<Label> investmentNextBoostText;
    std::vector<Ref<Image>> resourceIcons;

    Ref<PageScroller> pageScroller;
    Ref<Button> workersButton;
    Ref<Button> statsButton;

    Ref<WorkerCellLayout> workerCellLayout;
    Ref<WorkerCell> automationWorkerCell;
    Ref<Label> allWorkersText;
    Ref<Label> totalBonusText;
    /// In place of the workers, for a building that has none, as a festival's: how it may be run all the same.
    Ref<Node> noWorkersPanel;
    Ref<Label> noWorkersText;

    Ref<Label> automationRequirementText;
    Ref<Image> automationRequirementTextFrame;
    Color automationRequirementTextFrameColorCanAutomate;
    Color automationRequirementTextFrameColorCannotAutomate;
    Ref<Node> automateButtonContainer;
    Ref<Button> automateButton;
    Ref<Image> automateButtonIcon;
    Ref<Label> automateButtonText;
    Color automateButtonTextColorCanAutomate;
    Color automateButtonTextColorCannotAutomate;
    Ref<Button> perkButton;
    Ref<Label> perkText;

    Ref<InvestmentInfoDialogInfoCellLayout> infoCellLayout;
    Ref<Node> purchaseButtonContainer;
    Ref<Label> investmentPurchaseButtonText;
    Ref<InvestmentUI> investmentUI;

    Ref<Node> automateTutorialPointerTarget;
    Ref<Node> workerTutorialPointerTarget;

protected:
    void OnUnstacked() override { RefreshWorkerCells(); }

private:
    static constexpr int NO_PAGE = -1;

    std::string Text(std::string_view key, const StringMap<std::string>& replacements = {}) const;
    std::string GetAutomationWorkerName() const;

    void ShowButtonsOfPage(int page);
    void FollowBoard();
    void FollowInvestment();
    void ShowIdentity();

    void RefreshInvestmentInfo();
    void RefreshWorkerCells();
    void RefreshNoWorkersText();
    void RefreshInfoCells();
    void RefreshAutomation();
    void RefreshAutomateButton();
    void RefreshPerkButton();

    void OnInfoCellClick(InvestmentInfoDialogInfoCell& cell);

    std::shared_ptr<const InvestmentConfig> m_investmentConfig;
    std::string m_investmentName;
    Ref<InvestmentInfoDialogInfoCell> m_lastClickedInfoCell;
    GolemStock m_golems;
};

namespace DialogHelper {

/// Takes the place of another investment's info dialog. Null when `CanDisplay` fails or the board lacks the investment.
InvestmentInfoDialog* DisplayInvestmentInfoDialog(std::shared_ptr<const InvestmentConfig> investmentConfig,
                                                  bool hideCurrentDialog = false);

} // namespace DialogHelper
