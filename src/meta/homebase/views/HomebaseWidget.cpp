#include "meta/homebase/views/HomebaseWidget.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/homebase/views/HomebaseCell.h"
#include "meta/homebase/views/HomebaseHorizontalScroll.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "rewards/views/AmountCells.h"

DESCRIBE(HomebaseWidget, Component, homebaseScreen, homebaseCellPrefab, currentSlotId, currentItemId,
         homebaseHorizontalScroll, homebaseWidgetLayout, titleText, selectButton, closeButton, tutorialPointerTarget,
         lockContainer, unlockButton, lockReachText, lockLevelText, scrollBackgrond, backgroundNormalColor,
         backgroundLockedColor, selectNormalColor, selectLockedColor, buttonAmountCell);

void HomebaseWidget::OnCreate() {}
void HomebaseWidget::PopulateItemsOnWidget(const std::string&) {}
void HomebaseWidget::RefreshWidget() {}
void HomebaseWidget::LockWidget(bool) {}
void HomebaseWidget::SetButton(bool, const RewardShopItemConfig*, bool) {}
void HomebaseWidget::SetTitle(const std::string&) {}
void HomebaseWidget::SelectItemCell(const std::string&) {}
void HomebaseWidget::RefreshCells() {}
void HomebaseWidget::ScrollToItem(const std::string&) {}
int HomebaseWidget::GetCellIndex(const std::string&) const {
    return -1;
}
std::string HomebaseWidget::GetDisabledText() const {
    return {};
}
void HomebaseWidget::OnClick() {}
void HomebaseWidget::PurchaseSlot() {}
void HomebaseWidget::PurchaseItem() {}
void HomebaseWidget::OnPurchaseSlotSuccess(const std::shared_ptr<IShopItemConfig>&, const Rewards&) {}
void HomebaseWidget::OnPurchaseItemSuccess(const std::shared_ptr<IShopItemConfig>&, const Rewards&) {}
void HomebaseWidget::CloseWidget() {}
void HomebaseWidget::SetScrollRect(bool) {}
void HomebaseWidget::OnTutorialViewingItem(const FTUETutorialHomebaseStepConfig&) {}
void HomebaseWidget::DisableCells() {}
void HomebaseWidget::EnableCells() {}
int HomebaseWidget::SortByAcquired(const HomebaseCellData&, const HomebaseCellData&) {
    return 0;
}
void HomebaseWidget::JoinTutorial() {}
void HomebaseWidget::LeaveTutorial() {}
void HomebaseWidget::OnPurchaseRefused() {}
