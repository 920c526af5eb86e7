// The two small first-time tutorials of what lies beyond the towns: the world map and the homebase.
#include "engine/scene/ViewBinding.h"
#include "progression/prestige/PrestigeManager.h"
#include "tutorials/TutorialName.h"
#include "tutorials/first_time/FTUETutorial.h"

namespace {

/// As many quest cells as quests are in progress.
int QuestsInProgress() {
    return static_cast<int>(PrestigeManager::instance().GetCurrentlyDisplayedQuests().size());
}

} // namespace

/// Onto the world map, once the player has a town behind them. It ends with its step "FTUEViewMap".
class FTUETutorialMap : public FTUETutorial {
public:
    int GetQuestCellLimit() const override { return QuestsInProgress(); }

private:
    void OnFinishTutorial(BaseTutorial& tutorial) override {
        FTUETutorial::OnFinishTutorial(tutorial);
        if (tutorial.name() == TutorialName::FTUEViewMap)
            FinishTutorial();
    }
};
DESCRIBE(FTUETutorialMap, FTUETutorial);

/// Into the homebase, to place a first decoration and share the picture. It ends with its last step, so that it is
/// not started again.
class FTUETutorialHomebase : public FTUETutorial {
public:
    int GetQuestCellLimit() const override { return QuestsInProgress(); }

private:
    void OnFinishTutorial(BaseTutorial& tutorial) override {
        FTUETutorial::OnFinishTutorial(tutorial);
        const auto& steps = ConfigAs<FTUETutorialConfig>().stepTutorialNames;
        if (!steps.empty() && tutorial.name() == steps.back())
            FinishTutorial();
    }
};
DESCRIBE(FTUETutorialHomebase, FTUETutorial);
