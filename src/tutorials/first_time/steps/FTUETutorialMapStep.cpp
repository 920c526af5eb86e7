#include "tutorials/first_time/steps/FTUETutorialMapStep.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/hud/GameboardBottomPanel.h"
#include "ui/core/ViewManager.h"

DESCRIBE(FTUETutorialMapStepConfig, FTUETutorialStepConfig, preMapNarratorSteps, postAnimationNarratorSteps);
DESCRIBE(FTUETutorialMapStep, FTUETutorialStep);

Routine FTUETutorialMapStep::Initialize() {
    co_await FTUETutorialStep::Initialize();
}
void FTUETutorialMapStep::CompleteCurrentStep() {
    FTUETutorialStep::CompleteCurrentStep();
}
std::string FTUETutorialMapStep::GetCanvasSortingString() const {
    return FTUETutorialStep::GetCanvasSortingString();
}
void FTUETutorialMapStep::OnScreenLoaded(BaseScreen&) {}
void FTUETutorialMapStep::OnMapScreenAnimationComplete(WorldMapScreen&) {}
void FTUETutorialMapStep::SetMapCellsClaimable(bool) {}
GameboardBottomPanel* FTUETutorialMapStep::GetNavigationBar() const {
    return nullptr;
}
void FTUETutorialMapStep::OnCreate() {}
void FTUETutorialMapStep::OnDestroy() {
    FTUETutorialStep::OnDestroy();
}
bool FTUETutorialMapStep::CanShowNarratorStep(int) const {
    return true;
}
Node* FTUETutorialMapStep::GetNavPointerTarget() const {
    return nullptr;
}
