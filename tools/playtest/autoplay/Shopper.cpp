/*
 * Buys a list of shop items one turn at a time, through the same taps that a player makes. A turn
 * first deals with an open store sheet or dialog, and otherwise taps the next item, opening the
 * shop if need be. The bought names form a prefix of the list, so their count is the index of the
 * next item; the shop's purchase event moves it on, not the tap. The flag set by a tap on an item
 * tells its confirmation, to be accepted, from a later one, to be closed.
 */
#include "playtest/autoplay/Shopper.h"

#include "engine/widgets/Button.h"
#include "platform/store/LocalStoreSheet.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "shop/ShopManager.h"
#include "shop/iap/IAPManager.h"
#include "shop/views/PurchaseCompletedConfirmDialog.h"
#include "shop/views/ShopCategoryCell.h"
#include "shop/views/ShopCategoryUIHelper.h"
#include "shop/views/ShopItemCell.h"
#include "shop/views/ShopScreen.h"
#include "tutorials/BoardViews.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialogFrame.h"
#include "ui/links/DeepLinkHelper.h"
#include "ui/navigation/BaseNavigationButton.h"
#include "ui/navigation/NavigationBar.h"

namespace {

// Null while a screen is loading or the shop is not yet populated, so callers do not look up cells
// in a half-built shop.
ShopScreen* ShownShop() {
    const ViewManager& views = ViewManager::instance();
    auto* shop = views.activeScreen() && !views.loadingScreen() ? views.activeScreen()->As<ShopScreen>() : nullptr;
    return shop && shop->populated() ? shop : nullptr;
}

} // namespace

Shopper::Shopper(Playtest& game, std::vector<std::string> shoppingList)
    : m_game(game), m_finger(game), m_list(std::move(shoppingList)) {
    Listen(ShopManager::purchaseCompleteEvent, &Shopper::OnPurchaseComplete);
}

void Shopper::OnPurchaseComplete(const std::shared_ptr<IShopItemConfig>& item) {
    // The size check comes first, as a purchase after the last one would index past the end. A
    // name listed twice needs two purchases: with A, A, the first makes the count 1, and the next
    // is compared with entry 1.
    if (item && m_bought.size() < m_list.size() && item->GetName() == m_list[m_bought.size()]) {
        m_bought.push_back(item->GetName());
        m_tapped = false;
    }
}

Shopper::Turn Shopper::TakeTurn() {
    // Waiting here means that nothing was answered, so the turn goes on to the list.
    if (const Turn answered = AnswerDialog(); answered != Turn::Waiting)
        return answered;
    if (m_bought.size() == m_list.size()) {
        if (!ShownShop())
            return Turn::Done;
        m_game.PressBack();
        return Turn::Shopping;
    }
    return TapItem(m_list[m_bought.size()]);
}

/// Shopping when it answered something.
Shopper::Turn Shopper::AnswerDialog() {
    if (const auto* sheet = m_game.scene().FindComponent<LocalStoreSheet>(); sheet && LocalStoreSheet::IsShown())
        return m_finger.Tap(sheet->node().FindDescendant("Buy")) ? Turn::Shopping : Turn::Waiting;
    BaseDialog* dialog = ViewManager::instance().activeDialog();
    // With no dialog the flag survives, since the confirmation may not have popped in yet; a
    // closing dialog clears it.
    if (!dialog || dialog->closing()) {
        // The confirmation that was accepted goes.
        m_tapped = m_tapped && !dialog;
        return dialog ? Turn::Shopping : Turn::Waiting;
    }
    if (const auto* chest = dialog->As<RewardsConfirmDialog>()) {
        if (!m_finger.Tap(chest->acceptButton) && !m_finger.Tap(chest->claimAllButton))
            m_finger.TapMiddleOfScreen();
        return Turn::Shopping;
    }
    const auto* question = dialog->As<ConfirmDialog>();
    if (!question || !ShownShop())
        return Turn::Waiting;
    // The confirmation of the tap on an item is accepted; over another dialog it pops in only once that one is gone,
    // and a tap before then is tried again. What the purchase gave, and the offer to buy once more, are closed: once
    // is enough.
    if (m_tapped && !dialog->As<PurchaseCompletedConfirmDialog>())
        return m_finger.Tap(question->acceptButton) ? Turn::Shopping : Turn::Waiting;
    const Button* close = dialog->frame() ? dialog->frame()->closeButton.get() : dialog->closeButton.get();
    if (!m_finger.Tap(close) && !m_finger.Tap(question->cancelButton))
        m_game.PressBack();
    return Turn::Shopping;
}

Shopper::Turn Shopper::TapItem(const std::string& name) {
    ShopManager& shop = ShopManager::instance();
    const std::shared_ptr<IShopItemConfig> item = shop.GetShopItemConfig(name);
    // A purchase that the store has answered is still being granted: a second tap would be refused as pending.
    if (!item || IAPManager::instance().HasPendingPurchase() || !shop.IsShopItemActive(item) ||
        !shop.CanPurchaseShopItem(item) || !DeepLinkHelper::CanLinkToShop() ||
        ShopCategoryUIHelper::CanOverlayShopItems(shop.GetShopCategoryConfig(item->GetCategory()).get()))
        return Turn::Waiting;
    ShopScreen* screen = ShownShop();
    if (!screen) {
        // A shop that is still loading or filling ends here too, as does another screen: the
        // navigation bar is tapped only when no screen is up.
        if (ViewManager::instance().activeScreen() || ViewManager::instance().loadingScreen())
            return Turn::Waiting;
        const NavigationBar* bar = BoardViews::GetNavigationBar();
        return bar && !bar->IsAnimating() && m_finger.Tap(bar->shopButton()) ? Turn::Shopping : Turn::Waiting;
    }
    const ShopCategoryCell* category = screen->shopCategoryCellLayout->GetCell(item->GetCategory());
    const ShopItemCell* cell = category ? category->shopItemCellLayout->GetCell(name) : nullptr;
    if (!cell || !m_finger.Tap(cell->purchaseButton))
        return Turn::Waiting;
    // Set only after a tap that landed; otherwise an unrelated confirmation in the shop would be
    // accepted.
    m_tapped = true;
    return Turn::Shopping;
}
