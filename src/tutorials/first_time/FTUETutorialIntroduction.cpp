/*
 * Runs the first town's tutorial and uncovers the top bar as its steps finish. Initialize hides
 * what the finished steps have not yet earned, and OnFinishTutorial shows it at the same
 * milestones. Alongside this, the resource counter is moved between two canvas layers:
 * RefreshPurseLayer decides after each activation and each dismissed message, and LiftPurse does
 * the moving.
 */
#include "engine/scene/ViewBinding.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "tutorials/BoardViews.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/first_time/FTUEBoardTutorial.h"
#include "tutorials/first_time/steps/FTUETutorialAutomateInvestmentStep.h"
#include "tutorials/first_time/steps/FTUETutorialCompleteQuestStep.h"
#include "ui/core/ViewManager.h"
#include "ui/hud/HUDResourcePanel.h"

using namespace TutorialName;
using enum BoardViews::Part;

/// The first town: the production chain, the first quests and the first prestige. It reveals the top bar piece by
/// piece.
class FTUETutorialIntroduction : public FTUEBoardTutorial {
public:
    Routine Initialize() override {
        const TutorialManager& tutorials = TutorialManager::instance();
        // Hidden until the seller step is finished; OnFinishTutorial shows the counter at that
        // moment.
        if (!tutorials.IsTutorialFinished(FTUEInvestmentSeller))
            BoardViews::Hide({TrackedResource, QuestArea});
        BoardViews::SetShown({SecondaryResource, PremiumResource, PrestigeArea},
                             tutorials.IsTutorialFinished(FTUEBuyGeneralStore));
        BoardViews::Hide({BottomBar});
        // The flag is that of a step in the second town's tutorial: until it is finished, the
        // automation buttons start hidden.
        if (!tutorials.IsTutorialFinished(FTUEAutomateGeneratorPrestigeTwo))
            BoardViews::SetAllAutomationButtonsActive(false);

        co_await FTUETutorial::Initialize();
        // Has to follow the base call, which fills the list of active steps. An automation step
        // that is active at the start gets back the button hidden above.
        for (const FTUETutorialStep* step : activeSteps())
            if (const auto* automate = step->As<FTUETutorialAutomateInvestmentStep>())
                BoardViews::ShowAutomationButton(automate->investmentName());
    }

    void OnNarratorStepComplete(FTUETutorialStep& step, int narratorStep) override {
        // The base reports the message first; the layer is then chosen from the step's count of
        // completed messages.
        FTUETutorial::OnNarratorStepComplete(step, narratorStep);
        RefreshPurseLayer(step);
    }

private:
    void ActivateStep(FTUETutorialStep& step) override {
        FTUETutorial::ActivateStep(step);
        RefreshPurseLayer(step);
    }

    void OnFinishTutorial(BaseTutorial& tutorial) override {
        // The base drops and tracks the finished step before the board changes, and before
        // FinishTutorial ends the whole.
        FTUETutorial::OnFinishTutorial(tutorial);
        if (tutorial.name() == FTUEInvestmentSeller) {
            BoardViews::Show({TrackedResource});
            LiftPurse(false);
        } else if (tutorial.name() == FTUEBuyGeneralStore) {
            BoardViews::Show({SecondaryResource, PremiumResource, PrestigeArea});
            LiftPurse(false);
        } else if (tutorial.name() == FTUEPrestigeLevelOne) {
            FinishTutorial();
        }
    }

    /// While the narrator sets a quest, the counter of what it will cost stays in the light.
    static void RefreshPurseLayer(const FTUETutorialStep& step) {
        // With two messages before the claim, the counter is lifted at 0 and 1 completed and
        // lowered at 2. It is also lowered when the step can be escaped. Steps that are not quests
        // leave the layer as it is.
        if (const auto* quest = step.As<FTUETutorialCompleteQuestStep>())
            LiftPurse(step.narratorStepsCompleted() < quest->questStepConfig().narratorStepsPreClaim &&
                      step.IsInescapable());
    }

    static void LiftPurse(bool aboveDialogs) {
        // Without a top bar or its container there is nothing to sort, and the call does nothing.
        if (const GameboardTopPanel* bar = BoardViews::GetTopBar(); bar && bar->trackedResourceContainer)
            bar->trackedResourceContainer->SetOverrideSorting(aboveDialogs,
                                                              aboveDialogs ? ViewManager::DIALOG_CANVAS_SORTING
                                                                           : ViewManager::GAMEBOARD_CANVAS_SORTING);
    }
};
DESCRIBE(FTUETutorialIntroduction, FTUEBoardTutorial);
