/*
 * Takes the player through a quest: first to the purchase that it asks for, then to its cell in
 * the top bar, then to the dialog where it is claimed. IsClaimable and IsClaimed decide which
 * messages may show, where the hand points and in which layer. Initialize may wait a long time for
 * the quest to be known, so an activation that comes meanwhile is kept and made up for afterwards.
 * The end is found by polling in OnUpdate.
 */
#include "tutorials/first_time/steps/FTUETutorialCompleteQuestStep.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/quests/QuestTrophyConfig.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/QuestCompleteDialog.h"
#include "progression/trophies/views/TrophyCell.h"
#include "state/resources/ResourceManager.h"
#include "tutorials/BoardViews.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "ui/core/ViewManager.h"
#include "ui/narrator/NarratorDialog.h"

#include <utility>

DESCRIBE(FTUETutorialCompleteQuestStepConfig, FTUETutorialStepConfig, questName, narratorStepsPreClaim,
         onAcheiveTrackingStep, onOpenQuestCompleteDialogTrackingStep);
// The steps after it are counted on from it.
DESCRIBE_RANGE(FTUETutorialCompleteQuestStepConfig, narratorStepsPreClaim, -MAX_NARRATOR_STEPS, MAX_NARRATOR_STEPS);
DESCRIBE(FTUETutorialCompleteQuestStep, FTUETutorialStep);

using TrophyType::QUEST;

// An unknown quest and one of another kind both fail the cast and give an empty name.
std::string FTUETutorialCompleteQuestStepConfig::GetInvestmentName() const {
    const auto quest =
        std::dynamic_pointer_cast<InvestmentQuestTrophyConfig>(TrophyManager::instance().GetTrophyConfig(questName));
    return quest ? quest->investment : std::string();
}

void FTUETutorialCompleteQuestStep::OnCreate() {
    Listen(TrophyManager::trophiesUpdatedEvent, &FTUETutorialCompleteQuestStep::OnTrophiesUpdated);
    Listen(TrophyManager::trophyCellCollectClickEvent, &FTUETutorialCompleteQuestStep::OnTrophyCellCollectClick);
    // The flag only ever goes up: a later claim of another trophy does not clear it.
    Listen(TrophyManager::trophyTierClaimedEvent, [this](const std::string& name, const std::string& type, int) {
        m_trophyClaimed |= name == questName() && type == QUEST;
    });
}

// While this polls, m_initialized is still false, and OnStepActivate relies on that to put its
// work off.
Routine FTUETutorialCompleteQuestStep::Initialize() {
    while (!CheckCanInitialize())
        co_await Seconds(POLL_INTERVAL);
    m_investmentName = questStepConfig().GetInvestmentName();
    // A quest that can already be claimed skips the messages that lead up to it. With
    // narratorStepsPreClaim at 2, the count starts at 2 as if both had been dismissed.
    if (IsClaimable())
        m_narratorStepsCompleted = questStepConfig().narratorStepsPreClaim;
    else if (!IsClaimed())
        BoardViews::Hide({BoardViews::Part::QuestArea});
    // The pending flag is cleared in either case. With activateStepOnInitialization set, the
    // base's Initialize activates the step itself, and a second activation here would repeat it.
    const bool activate = std::exchange(m_activationPending, false) && !stepConfig().activateStepOnInitialization;
    co_await FTUETutorialStep::Initialize();
    if (activate)
        OnStepActivate();
}

bool FTUETutorialCompleteQuestStep::CheckCanInitialize() const {
    return TrophyManager::instance().GetQuestConfig(questName()) != nullptr;
}

bool FTUETutorialCompleteQuestStep::IsClaimable() const {
    return TrophyManager::instance().HasUnclaimedRewards(questName(), QUEST);
}

bool FTUETutorialCompleteQuestStep::IsClaimed() const {
    return m_trophyClaimed || TrophyManager::instance().GetClaimedTier(questName(), QUEST) > 0;
}

// A claim alone is not enough, since the dialogs of the reward may still be open.
bool FTUETutorialCompleteQuestStep::CheckIsFinished() const {
    return IsClaimed() && !ViewManager::instance().activeDialog();
}

// The base's version switches updating off. This one must keep running, as the closing of the last
// dialog is noticed only here.
void FTUETutorialCompleteQuestStep::OnUpdate() {
    if (CheckIsFinished())
        OnFinished(true);
}

void FTUETutorialCompleteQuestStep::OnStepActivate() {
    if (!m_initialized) {
        m_activationPending = true;
        return;
    }
    FTUETutorialStep::OnStepActivate();
    if (parentTutorial())
        parentTutorial()->RefreshQuests();
}

// With narratorStepsPreClaim at 2, messages 1 and 2 may show until the quest is claimed, while
// message 3 has to wait until it is claimable.
bool FTUETutorialCompleteQuestStep::CanShowNarratorStep(int step) const {
    return (step <= questStepConfig().narratorStepsPreClaim && !IsClaimed()) || IsClaimable();
}

void FTUETutorialCompleteQuestStep::CompleteCurrentStep() {
    FTUETutorialStep::CompleteCurrentStep();
    const int preClaim = questStepConfig().narratorStepsPreClaim;
    // Initialize may have hidden the quest area; it comes back once the messages before the claim
    // are through.
    if (m_narratorStepsCompleted >= preClaim)
        BoardViews::Show({BoardViews::Part::QuestArea});
    // Winding the count back lets the claim messages show again, for instance when the cell is
    // tapped. With 4 messages and narratorStepsPreClaim at 2, a count of 4 becomes 2. The parent
    // has been told of the 4 by then.
    if (m_narratorStepsCompleted >= m_config->narratorSteps)
        m_narratorStepsCompleted = preClaim;
}

void FTUETutorialCompleteQuestStep::OnTrophiesUpdated(const std::string& trophyType) {
    if (trophyType == QUEST && IsClaimable())
        Track(questStepConfig().onAcheiveTrackingStep);
}

void FTUETutorialCompleteQuestStep::OnTrophyCellCollectClick(TrophyCell& cell) {
    // Cells of other quests raise this event too. If this quest has no cell, the null pointer
    // matches none of them.
    if (&cell != GetTrophyCell())
        return;
    if (auto* dialog = dynamic_cast<QuestCompleteDialog*>(ViewManager::instance().activeDialog()))
        dialog->tweenDisabled = true;
    DisplayNarratorDialog();
    Track(questStepConfig().onOpenQuestCompleteDialogTrackingStep);
    if (parentTutorial())
        parentTutorial()->ForceRefreshPointer();
}

TrophyCell* FTUETutorialCompleteQuestStep::GetTrophyCell() const {
    const GameboardTopPanel* bar = BoardViews::GetTopBar();
    return bar && bar->questTrophyCellLayout ? bar->questTrophyCellLayout->GetCell(questName()) : nullptr;
}

Node* FTUETutorialCompleteQuestStep::GetNavPointerTarget() const {
    if (!IsClaimable())
        return GetPurchaseTarget();
    // While the narrator speaks over the board, the hand shows the sign that it speaks of, and a tap on it goes
    // through.
    if (const BaseDialog* front = BoardViews::GetDialogInFront(); front && !front->As<NarratorDialog>()) {
        const auto* dialog = front->As<QuestCompleteDialog>();
        return dialog ? dialog->tutorialPointerTarget.get() : nullptr;
    }
    const TrophyCell* cell = GetTrophyCell();
    return cell ? cell->tutorialPointerTarget.get() : nullptr;
}

Node* FTUETutorialCompleteQuestStep::GetPurchaseTarget() const {
    Node* target = BoardViews::GetPurchaseTarget(m_investmentName);
    // Once the goal is reached there is nothing left to buy, even if the reward is not yet
    // claimable.
    if (!target || IsClaimed() || TrophyManager::instance().IsCompleted(questName(), QUEST))
        return nullptr;
    const double purse =
        ResourceManager::instance().GetResourceAmount(PrestigeManager::instance().GetTrackedResourceName());
    // The hand waits until one purchase can be paid for. At a cost of 50, a purse of 49 gives no
    // target and one of 50 does.
    return purse >= InvestmentManager::instance().GetInvestmentPurchaseCost(m_investmentName, 1) ? target : nullptr;
}

// Follows the target: the building lies on the board, the quest's cell on the screen's top bar,
// and the claim button in a dialog.
std::string FTUETutorialCompleteQuestStep::GetCanvasSortingString() const {
    if (!IsClaimable())
        return ViewManager::GAMEBOARD_CANVAS_SORTING;
    return ViewManager::instance().activeDialog() ? ViewManager::DIALOG_CANVAS_SORTING
                                                  : ViewManager::SCREEN_CANVAS_SORTING;
}
