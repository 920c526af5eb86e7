/*
 * Shows one investment on two pages, its workers and its figures, and lets the player unlock its
 * automation or put a golem to work there. DisplayInvestmentInfoDialog decides whether the dialog
 * may open. Populate then stores the investment, subscribes to the board and the managers, and
 * draws each part once; later events redraw only the parts tied to them. The refresh methods fetch
 * current values from the managers by the stored name, so an event needs to say little more than
 * what it concerns.
 */
#include "gameboard/dialogs/InvestmentInfoDialog.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtil.h"
#include "gameboard/Gameboard.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/automation/AutomationDialog.h"
#include "gameboard/dialogs/InvestmentInfoDialogInfoCell.h"
#include "gameboard/displays/InvestmentUI.h"
#include "production/boosts/TraitManager.h"
#include "production/idle/IdleManager.h"
#include "production/investments/AutomationSource.h"
#include "production/investments/InvestmentManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/workers/WorkerManager.h"
#include "progression/workers/views/WorkerCell.h"
#include "rewards/costs/CostHelper.h"
#include "rewards/transactions/Transaction.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/resources/ResourceManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(InvestmentInfoDialog, BaseDialog, investmentIcon, investmentLevelText, investmentNextBoostText, resourceIcons,
         pageScroller, workersButton, statsButton, workerCellLayout, automationWorkerCell, allWorkersText,
         totalBonusText, noWorkersPanel, noWorkersText, automationRequirementText, automationRequirementTextFrame,
         automationRequirementTextFrameColorCanAutomate, automationRequirementTextFrameColorCannotAutomate,
         automateButtonContainer, automateButton, automateButtonIcon, automateButtonText,
         automateButtonTextColorCanAutomate, automateButtonTextColorCannotAutomate, perkButton, perkText,
         infoCellLayout, purchaseButtonContainer, investmentPurchaseButtonText, investmentUI,
         automateTutorialPointerTarget, workerTutorialPointerTarget, OnAutomateButtonClick, OnInvestmentPerkButton,
         OnRequirementClick, OnWorkersButtonClick, OnStatsButtonClick);

namespace {

constexpr int WORKERS_PAGE = 0;
constexpr int FIGURES_PAGE = 1;

/// Below this the abbreviation shows whole numbers only.
constexpr double FRACTIONS_BELOW = 100;

/// A rate or a time as the abbreviation shows it, but with up to two decimals where that would round them away: a
/// load of 1.5 s read as 2 s beside figures that make 1.5, and a building that makes 0.4 a second as making none.
std::string FormatFigure(double value) {
    // The bound itself is excluded: 99.5 still goes to FormatFixed, 100 to Abbreviate.
    return value < FRACTIONS_BELOW ? StringUtil::FormatFixed(value, 0, 2, true) : StringUtil::Abbreviate(value);
}

/// The formatted values by name, in the order of their cells.
StringMap<std::string> MeasureFigures(const std::string& name) {
    const InvestmentManager& investments = InvestmentManager::instance();
    const double speed = TraitManager::instance().GetTraitValue("InvestmentSpeed_" + name);
    const int level = investments.GetInvestmentLevel(name);
    return {{"Total", FormatFigure(IdleManager::instance().CalculateInvestmentStoragePerSecond(name))},
            {"Capacity", StringUtil::Abbreviate(investments.GetInvestmentCurrentCapacity(name))},
            {"WorkSpeed", FormatFigure(speed)},
            {"Multipliers", FormatFigure(level > 0 ? speed / level : 0)},
            {"ProductionSpeed", FormatFigure(investments.GetInvestmentProductionTime(name)) +
                                    LocalizationManager::instance().GetText("FormatTimeRemaining_S")},
            {"DroneCount", std::to_string(investments.GetInvestmentDroneCount(name))}};
}

// A factor, not an added share: RefreshWorkerCells starts at 1 and multiplies these together.
double GetBonus(const WorkerConfig& worker) {
    const WorkerManager& workers = WorkerManager::instance();
    return workers.GetInvestmentProductionMultiplier(worker.rarity, workers.GetWorkerLevel(worker.name));
}

} // namespace

// Without an investments config there are no prerequisites to fail. An active dialog of this type
// refuses a second one, which is why DisplayInvestmentInfoDialog closes one that shows another
// investment before asking.
bool InvestmentInfoDialog::CanDisplay() {
    const auto& config = InvestmentManager::instance().config();
    return (!config || PrerequisiteHelper::CheckPrerequisites(config->infoDialogPrereqs)) &&
           !ViewManager::instance().IsActiveDialog<InvestmentInfoDialog>();
}

void InvestmentInfoDialog::Populate(std::shared_ptr<const InvestmentConfig> config) {
    if (pageScroller) {
        // NO_PAGE has to differ from both page numbers: that is what hides the buttons of either
        // page while the pages are moving. The end of the change then brings back those of the
        // page reached.
        Listen(pageScroller->onPageChangeStart, [this] { ShowButtonsOfPage(NO_PAGE); });
        Listen(pageScroller->onPageChangeEnd, &InvestmentInfoDialog::ShowButtonsOfPage);
    }
    // Sets the buttons of the opening page without waiting for a page change, and does so even
    // when no investment is given.
    ShowButtonsOfPage(WORKERS_PAGE);
    if (!config)
        return;
    // Config and name must both be set before the calls below, since listeners and refresh methods
    // use them, several without a null check.
    m_investmentConfig = std::move(config);
    m_investmentName = m_investmentConfig->name;
    FollowBoard();
    FollowInvestment();
    ShowIdentity();

    RefreshInvestmentInfo();
    RefreshWorkerCells();
    RefreshInfoCells();
    RefreshAutomation();
    RefreshPerkButton();
}

void InvestmentInfoDialog::ShowButtonsOfPage(int page) {
    SetActive(statsButton, page == WORKERS_PAGE);
    SetActive(automateButtonContainer, page == WORKERS_PAGE);
    SetActive(workersButton, page == FIGURES_PAGE);
    SetActive(purchaseButtonContainer, page == FIGURES_PAGE);
}

void InvestmentInfoDialog::FollowBoard() {
    // These open something else at once, which must not find this dialog still on its way out.
    Listen(ViewManager::screenLoadedEvent, [this] { Close(true); });
    Listen(TrophyManager::trophyCellCollectClickEvent, [this] { Close(true); });

    GameboardPanel* board = ViewManager::instance().GetGameboardPanel();
    if (!board || !board->scrollRect)
        return;
    // Comes before the listener below, which captures whether this scroll is animated. If it is,
    // the first report is ignored and the dialog can close from the second one on; if not, the
    // first report may already close it.
    board->ScrollToInvestment(m_investmentName);
    // The scroll view reports once where that animation has ended, which is not the player's doing; nor is a scroll
    // while another dialog covers this one, such as a worker's level shown on the board, after which this comes back.
    Listen(board->scrollRect->onValueChanged, [this, arriving = board->animatingScroll()](Vec2 position) mutable {
        // The exchange stands first so that it runs on every report. Placed after the
        // IsActiveDialog test it would be skipped while another dialog covers this one, and the
        // flag would later swallow a scroll of the player's.
        const bool ours = !std::exchange(arriving, false) && ViewManager::instance().IsActiveDialog(this);
        // Positions at or beyond either end do not close the dialog: 0.4 does, 0 and 1 do not.
        if (ours && position.y > 0 && position.y < 1)
            Close();
    });
}

void InvestmentInfoDialog::FollowInvestment() {
    Listen(InvestmentManager::investmentPurchasedEvent, [this](const std::string& name, const Rewards&, bool, bool) {
        if (name != m_investmentName)
            return;
        RefreshInvestmentInfo();
        RefreshInfoCells();
    });
    Listen(InvestmentManager::buyAmountChangedEvent, &InvestmentInfoDialog::RefreshInvestmentInfo);
    Listen(InvestmentManager::investmentAutomationUnlockedEvent, [this](const std::string& name) {
        if (name != m_investmentName)
            return;
        RefreshInfoCells();
        RefreshAutomation();
        RefreshWorkerCells();
        RefreshPerkButton();
    });
    Listen(ResourceManager::resourceAmountModifiedEvent, [this](const std::string& resourceName, double) {
        if (resourceName == ResourceName::POINTS)
            RefreshAutomation();
    });
    Listen(WorkerManager::workerLevelUpEvent, [this](const std::string& workerName, int) {
        // Workers of other investments change nothing shown here. The config is read unchecked,
        // which holds because Populate sets it before this listener exists.
        if (std::ranges::count(m_investmentConfig->workers, workerName) == 0)
            return;
        RefreshWorkerCells();
        RefreshAutomation();
        RefreshInfoCells();
    });
    // The callback may run while Follow is still preparing the loans, ahead of the first refreshes
    // in Populate. Without a lender it does not run at all, and the count stays 0.
    m_golems.Follow([this] { RefreshPerkButton(); });
}

void InvestmentInfoDialog::ShowIdentity() {
    SpriteManager& sprites = SpriteManager::instance();
    const std::string title = InvestmentManager::instance().GetLocalizedName(m_investmentName);
    SetTitleText(title);
    SetText(allWorkersText, Text("AllWorkersText", {{"investment", title}}));
    SetSprite(investmentIcon, sprites.LoadPrefixedSprite("InvestmentIcon_", m_investmentName));
    for (Image* icon : resourceIcons)
        SetSprite(icon, sprites.GetResourceIcon(m_investmentConfig->GetResource()));
    if (investmentUI)
        investmentUI->Populate(m_investmentConfig);
}

// Keys are passed without the dialog's prefix, which is added here; a text shared with other
// places, such as the golem button's, is fetched from LocalizationManager directly.
std::string InvestmentInfoDialog::Text(std::string_view key, const Replacements& replacements) const {
    return LocalizationManager::instance().GetPrefixedText(GetLocalizationPrefix(), key, replacements);
}

// This dialog treats the first worker in the list as the automation's worker, even if more are
// named. An empty result means that none is asked for, and RefreshAutomation and
// OnAutomateButtonClick take their path without a worker by it.
std::string InvestmentInfoDialog::GetAutomationWorkerName() const {
    const std::vector<std::string> names = InvestmentManager::instance().GetWorkersForAutomation(m_investmentName);
    return names.empty() ? "" : names.front();
}

void InvestmentInfoDialog::RefreshInvestmentInfo() {
    const InvestmentManager& investments = InvestmentManager::instance();
    const int level = investments.GetInvestmentLevel(m_investmentName);
    // At rank 2 the text names the levels required for rank 3. Beyond the last rank the config is
    // not asked, and the amount is 0.
    const int nextRank = investments.GetInvestmentCurrentRank(m_investmentName) + 1;
    const int nextBoost =
        nextRank <= m_investmentConfig->GetMaxRank() ? m_investmentConfig->GetRequiredLevelsForRank(nextRank) : 0;
    SetText(investmentLevelText, Text("InvestmentLevelText", {{"level", std::to_string(level)}}));
    SetText(investmentNextBoostText, level < investments.GetMaxInvestmentLevel(m_investmentName)
                                         ? Text("NextBoostText", {{"amount", std::to_string(nextBoost)}})
                                         : Text("MaxLevelText"));
    SetText(investmentPurchaseButtonText,
            Text(investments.buyAmount() == InvestmentManager::BUY_MAX ? "BuyMaxButtonText" : "BuyOneButtonText"));
}

void InvestmentInfoDialog::RefreshWorkerCells() {
    if (!workerCellLayout || !m_investmentConfig)
        return;
    const WorkerManager& workers = WorkerManager::instance();
    const std::string automationWorkerName = GetAutomationWorkerName();
    WorkerConfigs others;
    // The factors multiply: workers with 2 and 1.5 beside an automation worker with 3 make 9,
    // shown as "9x".
    double bonus = 1;
    // Empty names and names without a config are passed over. So is the automation's worker, who
    // has a cell of its own below and would otherwise be shown and counted twice.
    for (const std::string& name : m_investmentConfig->workers)
        if (auto worker = name.empty() || name == automationWorkerName ? nullptr : workers.GetWorkerConfig(name)) {
            bonus *= GetBonus(*worker);
            // Keeps the list sorted by rising rarity while it is built. Because upper_bound
            // inserts behind equals, workers of the same rarity stay in the config's order:
            // rarities 2, 1, 2 become 1, then the first 2, then the second.
            others.insert(std::ranges::upper_bound(others, worker->rarity, {}, &WorkerConfig::rarity), worker);
        }
    workerCellLayout->PopulateCells(others, false);

    const auto automationWorker =
        automationWorkerName.empty() ? nullptr : workers.GetWorkerConfig(automationWorkerName);
    if (automationWorkerCell) {
        automationWorkerCell->SetActive(automationWorker != nullptr);
        if (automationWorker) {
            automationWorkerCell->Populate(automationWorker);
            bonus *= GetBonus(*automationWorker);
        }
    }
    SetText(totalBonusText, StringUtil::Abbreviate(bonus) + "x");
    // The heading and the workers' bonus stand only over workers, which a festival's buildings may lack.
    const bool anyWorker = automationWorker || !others.empty();
    SetActive(allWorkersText, anyWorker, true);
    if (totalBonusText)
        SetActive(totalBonusText->node().parent(), anyWorker, true);
    SetActive(noWorkersPanel, !anyWorker, true);
    // Runs after the panel has been shown or hidden, because it writes the text only when the
    // panel is active.
    RefreshNoWorkersText();
}

void InvestmentInfoDialog::RefreshNoWorkersText() {
    // The golems of the festival's pass are the only hands that such a building takes.
    if (noWorkersPanel && noWorkersPanel->activeSelf())
        SetText(noWorkersText, Text(AutomationSource::Lending() ? "NoWorkersGolemText" : "NoWorkersText"));
}

void InvestmentInfoDialog::RefreshInfoCells() {
    if (!infoCellLayout)
        return;
    int index = 0;
    for (const auto& [name, value] : MeasureFigures(m_investmentName)) {
        // The data is built anew on each refresh, while the cell that receives it is found again
        // by the figure's id. That id therefore has to stay the same for a figure from one refresh
        // to the next, or cells would pile up.
        const auto figure = std::make_shared<InvestmentInfoDialogInfoCellData>();
        figure->cellIndex = index++;
        figure->investmentConfig = m_investmentConfig;
        figure->infoName = name;
        figure->infoText = value;
        figure->onClick = Guard(&InvestmentInfoDialog::OnInfoCellClick);
        // A held purchase button refreshes many times a second, so the cells are kept.
        if (InvestmentInfoDialogInfoCell* cell = infoCellLayout->GetCell(figure->GetId()))
            cell->Populate(figure);
        else
            infoCellLayout->AddCell(figure);
    }
}

// Takes one of two paths. Where no worker is asked for, the text tells whether automation is
// unavailable, already there or for sale; otherwise it sets the worker's level against the
// required one. The price button is refreshed only while the investment is not automated.
void InvestmentInfoDialog::RefreshAutomation() {
    const InvestmentManager& investments = InvestmentManager::instance();
    const bool automated = investments.IsAutomationUnlocked(m_investmentName);
    const std::string workerName = GetAutomationWorkerName();
    SetActive(automateButton, !automated);
    if (workerName.empty()) {
        // A town whose automation asks for no worker, as a festival's, sells it for its price alone.
        const auto refusal = investments.BuildAutomationUnlock(m_investmentName).Query();
        // Only this refusal ends the refresh here. With a different one the price stays on show,
        // and RefreshAutomateButton settles whether it can be pressed.
        if (!automated && refusal && refusal->key == "AutomationUnavailable")
            return SetText(automationRequirementText, Text("AutomationUnavailableText"));
        SetText(automationRequirementText, Text(automated ? "AutomatedByItselfText" : "AutomationForCoinsText"));
        SetColor(automationRequirementTextFrame, automationRequirementTextFrameColorCanAutomate);
        if (!automated)
            RefreshAutomateButton();
        return;
    }

    const WorkerManager& workers = WorkerManager::instance();
    const auto worker = workers.GetWorkerConfig(workerName);
    const int required = investments.GetWorkerLevelForAutomation(workerName);
    // With level 3 required, level 2 picks the unmet text and level 3 the met one; an automated
    // investment gets its own text whatever the worker's level.
    const char* key = automated                                       ? "AutomatedText"
                      : workers.GetWorkerLevel(workerName) < required ? "AutomationRequirementText_Unmet"
                                                                      : "AutomationRequirementText_Met";
    SetText(automationRequirementText, Text(key, {{"workerName", worker ? worker->LocalizeName() : ""},
                                                  {"workerLevel", std::to_string(required)}}));
    // The colour asks about the investment's requirement as a whole, whereas the text above
    // compares the level of the first worker alone.
    SetColor(automationRequirementTextFrame,
             automated || investments.AreWorkerAutomationRequirementMet(m_investmentName)
                 ? automationRequirementTextFrameColorCanAutomate
                 : automationRequirementTextFrameColorCannotAutomate);
    if (!automated)
        RefreshAutomateButton();
}

// The colour of the price follows the money alone, while pressing the button depends on
// CanUnlockAutomation. An affordable price can thus stand on a button that is disabled for another
// reason.
void InvestmentInfoDialog::RefreshAutomateButton() {
    const InvestmentManager& investments = InvestmentManager::instance();
    const double cost = investments.GetAutomationUnlockCost(m_investmentName);
    const bool affordable = ResourceManager::instance().HasResourceAmount(ResourceName::POINTS, cost);
    SetInteractable(automateButton, investments.CanUnlockAutomation(m_investmentName));
    // Written as a negation so that zero, a negative cost and NaN all count as free. The coin
    // below uses the same test, so it never stands beside a free price.
    SetText(automateButtonText, CostHelper::LocalizeAmountOrFree(cost, !(cost > 0)));
    SetColor(automateButtonText,
             affordable ? automateButtonTextColorCanAutomate : automateButtonTextColorCannotAutomate);
    InvestmentUI::ShowCoin(automateButtonIcon ? &automateButtonIcon->node() : nullptr, cost > 0);
}

void InvestmentInfoDialog::RefreshPerkButton() {
    AutomationSource* lender = AutomationSource::Lending();
    // A golem is offered only while a lender exists with at least one ready, and only for an
    // investment that is neither permanent nor automated already.
    const bool offered = lender && !m_investmentConfig->permanent && m_golems.count() > 0 &&
                         !InvestmentManager::instance().IsAutomationUnlocked(m_investmentName);
    SetActive(perkButton, offered);
    RefreshNoWorkersText();
    if (offered)
        SetText(perkText, LocalizationManager::instance().GetText("EventPass_Button_Golem"));
    // RefreshAutomation shows this button going by IsAutomationUnlocked alone, so where both
    // methods run, this one has to come second for the hiding to last.
    if (lender && lender->IsAutomatedByPerk(m_investmentName))
        SetActive(automateButton, false);
}

void InvestmentInfoDialog::OnWorkersButtonClick() {
    pageScroller->GoToPage(WORKERS_PAGE);
}

void InvestmentInfoDialog::OnStatsButtonClick() {
    pageScroller->GoToPage(FIGURES_PAGE);
}

void InvestmentInfoDialog::OnAutomateButtonClick() {
    InvestmentManager& investments = InvestmentManager::instance();
    const std::string workerName = GetAutomationWorkerName();
    // With no worker asked for, CanUnlockAutomation decides alone; otherwise the worker's config
    // must be found too. Redrawing is left to the listener for investmentAutomationUnlockedEvent.
    if ((workerName.empty() || WorkerManager::instance().GetWorkerConfig(workerName, true)) &&
        investments.CanUnlockAutomation(m_investmentName))
        investments.UnlockAutomation(m_investmentName);
}

void InvestmentInfoDialog::OnInvestmentPerkButton() {
    // The investment switches to the golem only after the lender has agreed, so a refused loan
    // leaves it as it was. The dialog closes and the click is tracked in both cases.
    if (AutomationSource* lender = AutomationSource::Lending(); lender && lender->Lend(m_investmentName))
        InvestmentManager::instance().SwitchToGolem(m_investmentName);
    RefreshPerkButton();
    Close();
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(className(), "InvestmentPerkButton", {},
                                                   Vazorodo::AnalyticsHelper::NAV_ACTION_CLICKED);
}

void InvestmentInfoDialog::OnRequirementClick() {
    // The dialog opened here is about workers still needed, so it is skipped when none is asked
    // for or the automation is already unlocked.
    if (!GetAutomationWorkerName().empty() && !InvestmentManager::instance().IsAutomationUnlocked(m_investmentName))
        DialogHelper::Display<AutomationDialog>(true, m_investmentName);
}

void InvestmentInfoDialog::OnInfoCellClick(InvestmentInfoDialogInfoCell& cell) {
    // Keeps one tip open at a time. A second click on the same cell hides its tip and shows it
    // again, so clicking is no way to dismiss it.
    if (m_lastClickedInfoCell)
        m_lastClickedInfoCell->HideTip();
    m_lastClickedInfoCell = &cell;
    cell.ShowTip();
}

InvestmentInfoDialog*
DialogHelper::DisplayInvestmentInfoDialog(std::shared_ptr<const InvestmentConfig> investmentConfig,
                                          bool hideCurrentDialog) {
    if (IsMissing(investmentConfig.get(), "investment info", "investmentConfig"))
        return nullptr;
    ViewManager& views = ViewManager::instance();
    auto* shown = dynamic_cast<InvestmentInfoDialog*>(views.activeDialog());
    // Closed at once, because CanDisplay below refuses as long as a dialog of this type is active.
    // One that already shows the same investment is left alone, and the call then returns null
    // without opening anything.
    if (shown && shown->investmentName() != investmentConfig->name)
        shown->Close(true);

    const Gameboard* board = GameboardPanel::GetGameboard();
    // The investment needs a place on the board, to which FollowBoard scrolls. A refusal here can
    // come after the previous dialog has been closed, so callers must expect null with neither
    // dialog showing.
    if (!InvestmentInfoDialog::CanDisplay() || !board || !board->GetInvestmentLocatorByName(investmentConfig->name))
        return nullptr;
    return Display<InvestmentInfoDialog>(hideCurrentDialog, std::move(investmentConfig));
}
