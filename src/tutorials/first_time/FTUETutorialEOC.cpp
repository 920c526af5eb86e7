/*
 * Decides at each start which end-of-content steps are due, by clearing their flags before the
 * base triggers the steps. The introduction then runs through the usual activation, while the
 * information step can be started at any time by a click on the cycle button. The tutorial
 * finishes with the information step.
 */
#include "engine/scene/ViewBinding.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/trophies/TrophyManager.h"
#include "state/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "tutorials/first_time/steps/FTUETutorialNarratorStep.h"

using namespace TutorialName;

/// The end of the content: introduces it, and explains the cycles when the player taps their button.
class FTUETutorialEOC : public FTUETutorial {
public:
    /// The prestige level at the last start. On a higher one the introduction is spoken again.
    static constexpr const char* MAX_PROGRESSION_LEVEL_COUNTER_KEY = "MaxLevel";

    Routine Initialize() override {
        TutorialManager& tutorials = TutorialManager::instance();
        UserManager& users = UserManager::instance();
        const int level = PrestigeManager::instance().GetTotalPrestigeLevel();

        tutorials.SetTutorialFlag(FTUEEndOfContentComplete, false);
        // The old level has to be compared before the new one is stored. With 3 stored and a level
        // of 4 the introduction is due again; 4 is then stored, and another start at level 4
        // leaves the flag alone.
        if (users.GetCounter(MAX_PROGRESSION_LEVEL_COUNTER_KEY, GameMode::Default, level) < level)
            tutorials.SetTutorialFlag(FTUEEndOfContentIntroduction, false);
        users.SetCounter(MAX_PROGRESSION_LEVEL_COUNTER_KEY, level);

        Listen(GameboardTopPanel::onCycleClicked, [] {
            // Calls the step directly, past the condition in ActivateStep, and does nothing when
            // the step is not active.
            if (auto* step = TutorialManager::instance().GetActiveTutorial<FTUETutorialNarratorStep>(
                    FTUEEndOfContentInformation))
                step->OnStepActivate();
        });
        co_await FTUETutorial::Initialize();
    }

    int GetQuestCellLimit() const override { return TrophyManager::instance().GetDisplayedQuestCellCount(); }

private:
    void ActivateStep(FTUETutorialStep& step) override {
        // Without an active introduction, a step is recorded as active but not started, so the
        // information waits for the player's click.
        if (TutorialManager::instance().GetActiveTutorial<FTUETutorialStep>(FTUEEndOfContentIntroduction))
            FTUETutorial::ActivateStep(step);
    }

    void OnFinishTutorial(BaseTutorial& tutorial) override {
        FTUETutorial::OnFinishTutorial(tutorial);
        if (tutorial.name() == FTUEEndOfContentInformation)
            FinishTutorial();
    }
};
DESCRIBE(FTUETutorialEOC, FTUETutorial);
