/*
 * Runs the second town's tutorial by showing parts of the board as its steps need them. Initialize
 * first sets the board to match the steps finished earlier, then lets the base start the steps.
 * From there ActivateStep shows what a starting step requires, and OnFinishTutorial changes the
 * board at two milestones and finishes the whole after the second prestige. The helpers find the
 * building to reveal through a step's configuration.
 */
#include "engine/scene/ViewBinding.h"
#include "progression/trophies/TrophyManager.h"
#include "tutorials/BoardViews.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/first_time/FTUEBoardTutorial.h"
#include "tutorials/first_time/steps/FTUETutorialAutomateInvestmentStep.h"
#include "tutorials/first_time/steps/FTUETutorialCompleteQuestStep.h"
#include "tutorials/first_time/steps/FTUETutorialPrestigeStep.h"

using namespace TutorialName;
using enum BoardViews::Part;

namespace {

bool IsFinished(const char* tutorialName) {
    return TutorialManager::instance().IsTutorialFinished(tutorialName);
}

/// Shows the automation button of the building that a step is about.
void RevealBuildingOf(const TutorialConfig* step) {
    // A null configuration fails both casts, and so reveals nothing.
    if (const auto* investment = dynamic_cast<const FTUETutorialInvestmentStepConfig*>(step))
        BoardViews::ShowAutomationButton(investment->investmentName);
    else if (const auto* quest = dynamic_cast<const FTUETutorialCompleteQuestStepConfig*>(step))
        BoardViews::ShowAutomationButton(quest->GetInvestmentName());
}

void RevealBuildingsOf(std::initializer_list<const char*> stepNames) {
    for (const char* stepName : stepNames)
        RevealBuildingOf(TutorialManager::instance().GetTutorialConfig(stepName).get());
}

} // namespace

/// The second town: automating the production chain, and the second prestige.
class FTUETutorialAutomation : public FTUEBoardTutorial {
public:
    // The board is set before the base runs, because the base activates steps, and what they show
    // would otherwise be hidden again.
    Routine Initialize() override {
        BoardViews::SetShown({TrackedResource, SecondaryResource, PremiumResource, PrestigeArea},
                             IsFinished(FTUEAutomateGeneratorQuest));
        BoardViews::Hide({QuestArea, BottomBar});
        BoardViews::SetAllAutomationButtonsActive(false);
        // All automation buttons have just been hidden, so a player who resumes after both steps
        // gets these buildings' buttons back.
        if (IsFinished(FTUEAutomateCollector) && IsFinished(FTUEAutomateSeller))
            RevealBuildingsOf(
                {FTUEAutomateCollector, FTUEAutomateSeller, FTUEAutomateGeneratorPrestigeTwo, FTUEBuyTailorShop});
        co_await FTUETutorial::Initialize();
    }

    int GetQuestCellLimit() const override {
        // One cell until the generator quest is finished; from then on as many as the trophy
        // manager displays.
        if (!IsFinished(FTUEAutomateGeneratorQuest))
            return 1;
        return TrophyManager::instance().GetDisplayedQuestCellCount();
    }

    /// Its steps report no dismissed messages.
    void OnNarratorStepComplete(FTUETutorialStep&, int) override {}

private:
    // Each step reveals what it needs, however the player came to it.
    void ActivateStep(FTUETutorialStep& step) override {
        if (step.As<FTUETutorialAutomateInvestmentStep>()) {
            BoardViews::Show({TrackedResource});
            // This one automation step also needs the quest area, which the others leave as it is.
            if (step.name() == FTUEAutomateGeneratorPrestigeTwo)
                BoardViews::Show({QuestArea});
            RevealBuildingOf(step.config().get());
            CloseInvestmentInfoDialog();
        } else if (step.As<FTUETutorialCompleteQuestStep>()) {
            BoardViews::Show({QuestArea});
            RevealBuildingOf(step.config().get());
        } else if (step.As<FTUETutorialPrestigeStep>()) {
            BoardViews::Show({QuestArea, PrestigeArea});
        }
        // The base comes last, so the parts are on show before the step's own activation and the
        // refresh of the pointers. It also activates concurrent steps, which come back through
        // this override and reveal their own parts.
        FTUETutorial::ActivateStep(step);
    }

    // The next step is activated last, so that what it shows is not hidden again.
    void OnFinishTutorial(BaseTutorial& tutorial) override {
        if (tutorial.name() == FTUEInvestmentGeneratorPrestigeTwo) {
            BoardViews::Show({QuestArea});
            RevealBuildingsOf({FTUEAutomateGeneratorPrestigeTwo});
        } else if (tutorial.name() == FTUEAutomateGeneratorQuest) {
            // The same four parts that Initialize shows on a later start once this quest is
            // finished, so both ways lead to the same top bar.
            BoardViews::Show({TrackedResource, SecondaryResource, PremiumResource, PrestigeArea});
            BoardViews::Hide({QuestArea});
            RevealBuildingsOf({FTUEAutomateCollector, FTUEAutomateSeller});
        }
        FTUETutorial::OnFinishTutorial(tutorial);
        // Checked after the base call, so that the last step is dropped and tracked before the
        // tutorial itself finishes. FinishTutorial then shows all the automation buttons.
        if (tutorial.name() == FTUEPrestigeLevelTwo)
            FinishTutorial();
    }
};
DESCRIBE(FTUETutorialAutomation, FTUEBoardTutorial);
