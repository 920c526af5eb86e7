#include "tutorials/first_time/steps/FTUETutorialShopStep.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/hud/GameboardBottomPanel.h"
#include "shop/views/ShopItemCell.h"
#include "shop/views/ShopScreen.h"
#include "ui/core/ViewManager.h"

DESCRIBE(FTUETutorialShopStepConfig, FTUETutorialStepConfig, preShopNarratorSteps, preItemNarratorSteps, shopCategory,
         shopItemName, onPreShopNarratorCompleteTrackingStep, onLoadShopTrackingStep, onShopItemCellClickTrackingStep,
         onPurchaseItemTrackingStep);
DESCRIBE(FTUETutorialShopStep, FTUETutorialStep);

Routine FTUETutorialShopStep::Initialize() {
    co_await FTUETutorialStep::Initialize();
}
void FTUETutorialShopStep::CompleteCurrentStep() {
    FTUETutorialStep::CompleteCurrentStep();
}
std::string FTUETutorialShopStep::GetCanvasSortingString() const {
    return FTUETutorialStep::GetCanvasSortingString();
}
std::optional<FTUETutorialStep::ShopLead> FTUETutorialShopStep::GetShopLead() const {
    return std::nullopt;
}
const std::string* FTUETutorialShopStep::GetPhaseTrackingStep(int) const {
    return nullptr;
}
float FTUETutorialShopStep::GetScrollPointerMinPercentage() const {
    return 0;
}
GameboardBottomPanel* FTUETutorialShopStep::GetNavigationBar() const {
    return nullptr;
}
void FTUETutorialShopStep::TryRequestNotificationPermissions() {}
void FTUETutorialShopStep::OnScreenLoaded(BaseScreen&) {}
void FTUETutorialShopStep::OnScreenUnloaded() {}
void FTUETutorialShopStep::OnShopItemCellPurchase(ShopItemCell&) {}
void FTUETutorialShopStep::OnPurchaseItem(const std::shared_ptr<IShopItemConfig>&) {}
void FTUETutorialShopStep::OnCreate() {}
void FTUETutorialShopStep::OnDestroy() {
    FTUETutorialStep::OnDestroy();
}
bool FTUETutorialShopStep::CanShowNarratorStep(int) const {
    return true;
}
Node* FTUETutorialShopStep::GetNavPointerTarget() const {
    return nullptr;
}
