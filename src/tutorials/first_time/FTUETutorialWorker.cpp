/*
 * Runs the first-time tutorial of the third town by deciding which board controls the player sees.
 * It strips the board down at the start, lets each step that becomes active bring back the
 * controls it needs, and shows everything again when it is destroyed. The end of one named
 * tutorial ends the whole.
 */
#include "engine/scene/ViewBinding.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "tutorials/BoardViews.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "tutorials/first_time/steps/FTUETutorialAutomateInvestmentStep.h"
#include "ui/hud/HUDResourcePanel.h"

using enum BoardViews::Part;

/// The third town: levelling a worker up. With it the first-time sequence is over.
class FTUETutorialWorker : public FTUETutorial {
public:
    Routine Initialize() override {
        // The board is stripped before the base is awaited, so that nothing a step shows on
        // becoming active meanwhile is hidden again afterwards.
        BoardViews::Show({TrackedResource, SecondaryResource});
        BoardViews::Hide({PremiumResource, QuestArea, BottomBar});
        BoardViews::SetShown({PrestigeArea},
                             TutorialManager::instance().IsTutorialFinished(TutorialName::FTUEPrestigeLevelTwo));
        BoardViews::SetAllAutomationButtonsActive(false);
        co_await FTUETutorial::Initialize();
    }

private:
    void ActivateStep(FTUETutorialStep& step) override {
        FTUETutorial::ActivateStep(step);
        if (const auto* automate = step.As<FTUETutorialAutomateInvestmentStep>())
            BoardViews::ShowAutomationButton(automate->investmentName());
        // So that the player can reach the shop, and sees the gems that its prices ask and that a purchase brings.
        if (step.GetShopLead())
            BoardViews::Show({BottomBar, PremiumResource});
    }

    // Other tutorials that finish are passed to the base alone.
    void OnFinishTutorial(BaseTutorial& tutorial) override {
        FTUETutorial::OnFinishTutorial(tutorial);
        if (tutorial.name() == TutorialName::FTUEComplete)
            FinishTutorial();
    }

    void FinishTutorial() override {
        FTUETutorial::FinishTutorial();
        if (const GameboardTopPanel* bar = BoardViews::GetTopBar())
            for (HUDResourcePanel* counter :
                 {bar->trackedResourceContainer, bar->secondaryResourceContainer, bar->premiumResourceContainer})
                if (counter)
                    counter->SetAddResourceButtonActive(true);
        RefreshQuests();
    }

    // This does not ask whether the tutorial was finished, so one that is left early gives the
    // controls back too, the prestige area included, even if Initialize hid it.
    void OnDestroy() override {
        BoardViews::Show({QuestArea, TrackedResource, PremiumResource, PrestigeArea, SecondaryResource, BottomBar});
        BoardViews::SetAllAutomationButtonsActive(true);
        FTUETutorial::OnDestroy();
    }
};
DESCRIBE(FTUETutorialWorker, FTUETutorial);
