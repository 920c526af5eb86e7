#include "tutorials/first_time/steps/FTUETutorialHomebaseStep.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/hud/GameboardBottomPanel.h"
#include "ui/core/ViewManager.h"

DESCRIBE(FTUETutorialHomebaseStepConfig, FTUETutorialStepConfig, preHomebaseNarratorSteps,
         postScreenLoadedNarratorSteps, postWidgetLoadedNarratorSteps, pretShareScreenNarratorSteps, initCityCoinsGrant,
         slotIdToHighligth, itemToSelect);
DESCRIBE(FTUETutorialHomebaseStep, FTUETutorialStep);

Routine FTUETutorialHomebaseStep::Initialize() {
    co_await FTUETutorialStep::Initialize();
}
void FTUETutorialHomebaseStep::CompleteCurrentStep() {
    FTUETutorialStep::CompleteCurrentStep();
}
void FTUETutorialHomebaseStep::OnScreenLoaded(BaseScreen&) {}
void FTUETutorialHomebaseStep::OnScreenUnloaded() {}
void FTUETutorialHomebaseStep::OnWidgetLoaded() {}
void FTUETutorialHomebaseStep::OnWidgetUnloaded() {}
void FTUETutorialHomebaseStep::OnShareButtonTouch() {}
void FTUETutorialHomebaseStep::GrantCityCoins() const {}
void FTUETutorialHomebaseStep::SetButtons(bool, bool, bool) {}
GameboardBottomPanel* FTUETutorialHomebaseStep::GetNavigationBar() const {
    return nullptr;
}
void FTUETutorialHomebaseStep::OnCreate() {}
void FTUETutorialHomebaseStep::OnDestroy() {
    FTUETutorialStep::OnDestroy();
}
bool FTUETutorialHomebaseStep::CanShowNarratorStep(int) const {
    return false;
}
Node* FTUETutorialHomebaseStep::GetNavPointerTarget() const {
    return nullptr;
}
