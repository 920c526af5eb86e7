/*
 * Takes the player into the shop, to one item and through its purchase, with messages in three
 * phases: before the shop, in it, and after the purchase. Screen events keep track of whether the
 * shop is showing, and the shop manager's event marks the item as bought; these two flags select
 * the messages, the hand's target and the canvas sorting. The step ends outside the shop, so the
 * conditions are tested again whenever a screen unloads or a dialog closes.
 */
#include "tutorials/first_time/steps/FTUETutorialShopStep.h"

#include "engine/scene/Scene.h"
#include "engine/scene/ViewBinding.h"
#include "gameboard/hud/GameboardBottomPanel.h"
#include "services/session/SessionManager.h"
#include "shop/ShopManager.h"
#include "state/user/UserManager.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "tutorials/first_time/steps/FTUEBottomBar.h"
#include "ui/core/BaseScreen.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialog.h"

DESCRIBE(FTUETutorialShopStepConfig, FTUETutorialStepConfig, preShopNarratorSteps, preItemNarratorSteps, shopCategory,
         shopItemName, onPreShopNarratorCompleteTrackingStep, onLoadShopTrackingStep, onShopItemCellClickTrackingStep,
         onPurchaseItemTrackingStep);
DESCRIBE(FTUETutorialShopStep, FTUETutorialStep);

namespace {

constexpr const char* SHOP_BUTTON = "ShopNavigationButton";
constexpr const char* PURCHASE_COUNTER_PREFIX = "Purchase_";

} // namespace

void FTUETutorialShopStep::OnCreate() {
    Listen(ViewManager::screenLoadedEvent, &FTUETutorialShopStep::OnScreenLoaded);
    Listen(ViewManager::activeScreenUnloadedEvent, &FTUETutorialShopStep::OnScreenUnloaded);
    // Every completed purchase arrives here; OnPurchaseItem sorts out the one that counts by name.
    Listen(ShopManager::purchaseCompleteEvent, [this](const std::shared_ptr<IShopItemConfig>& item) {
        if (item)
            OnPurchaseItem(item->GetName());
    });
    // A shop left while a dialog showed, such as the chest's, is left once the dialog closes.
    Listen(BaseDialog::OnDialogClosed, [this] { EndIfDone(); });
}

Routine FTUETutorialShopStep::Initialize() {
    shopStepConfig = m_config ? m_config->As<FTUETutorialShopStepConfig>() : nullptr;
    // The purchase counter is trusted only for an item the shop still knows; without its config
    // the step runs from the first message.
    if (shopStepConfig && ShopManager::instance().GetShopItemConfig(shopStepConfig->shopItemName) &&
        UserManager::instance().GetCounter(PURCHASE_COUNTER_PREFIX + shopStepConfig->shopItemName) > 0) {
        // Bought in an earlier session: the messages after the purchase are what is left.
        m_itemPurchaseComplete = true;
        // With 2 messages before the shop and 3 before the item, the count starts at 5 and message
        // 6 is next.
        m_narratorStepsCompleted = shopStepConfig->preShopNarratorSteps + shopStepConfig->preItemNarratorSteps;
    }
    co_await FTUETutorialStep::Initialize();
    // Bought, with nothing more to say.
    EndIfDone();
}

// With 2 messages before the shop and 3 before the item, messages 1 and 2 may always show, 3 to 5
// need the shop open, and 6 onwards need the purchase, wherever the player is.
bool FTUETutorialShopStep::CanShowNarratorStep(int step) const {
    if (!shopStepConfig || step <= shopStepConfig->preShopNarratorSteps)
        return true;
    if (step > shopStepConfig->preShopNarratorSteps + shopStepConfig->preItemNarratorSteps)
        return m_itemPurchaseComplete;
    return m_viewingShop;
}

void FTUETutorialShopStep::OnScreenLoaded(BaseScreen& screen) {
    if (!shopStepConfig || !views || !views->IsShopScreen(screen))
        return;
    m_shopScreen = &screen;
    if (Component* cell = views->FindItemCell(screen, shopStepConfig->shopCategory, shopStepConfig->shopItemName)) {
        m_shopItemCell = cell;
        views->JoinPurchaseEvent(*cell, *this);
    }
    // The shop scrolls only on entry; a load reported while it is already being viewed leaves the
    // player's position alone.
    if (!m_viewingShop)
        views->MoveToShopCategory(screen, shopStepConfig->shopCategory);
    // Tracked once in the step's life, however often the player comes back to the shop.
    if (parentTutorial() && !m_hasTrackedShopLoaded) {
        m_hasTrackedShopLoaded = true;
        Track(shopStepConfig->onLoadShopTrackingStep);
    }
    // Set after the entry check above, which needs the old value, and before the display, whose
    // shop messages depend on the new one.
    m_viewingShop = true;
    DisplayNarratorDialog();
}

void FTUETutorialShopStep::OnShopItemCellPurchase() {
    if (!parentTutorial())
        return;
    parentTutorial()->ForceRefreshPointer();
    if (shopStepConfig)
        Track(shopStepConfig->onShopItemCellClickTrackingStep);
}

void FTUETutorialShopStep::OnPurchaseItem(const std::string& itemName) {
    if (!shopStepConfig || itemName != shopStepConfig->shopItemName)
        return;
    // The messages that follow are spoken at the next display, which the next visit to the shop makes.
    m_itemPurchaseComplete = true;
    if (parentTutorial()) {
        Track(shopStepConfig->onPurchaseItemTrackingStep);
        // The purchase changes the target from the item's cell to the bottom bar, so the pointer
        // is refreshed at once.
        parentTutorial()->ForceRefreshPointer();
    }
}

void FTUETutorialShopStep::CompleteCurrentStep() {
    FTUETutorialStep::CompleteCurrentStep();
    if (!shopStepConfig || m_narratorStepsCompleted < m_config->narratorSteps)
        return;
    // Asked as soon as the last message is done, even if the step itself has yet to end.
    TryRequestNotificationPermissions();
    // In the shop, the end waits for the player to leave it.
    if (!m_viewingShop)
        OnFinished(true);
}

void FTUETutorialShopStep::OnScreenUnloaded() {
    // Cleared first, because EndIfDone does nothing while the shop counts as open.
    m_viewingShop = false;
    EndIfDone();
}

void FTUETutorialShopStep::EndIfDone() {
    const bool told = m_config && m_narratorStepsCompleted >= m_config->narratorSteps;
    // The purchase is required as well as the messages, so leaving the shop without buying keeps
    // the step alive.
    if (!m_viewingShop && m_itemPurchaseComplete && told && !ViewManager::instance().activeDialog())
        OnFinished(true);
}

void FTUETutorialShopStep::TryRequestNotificationPermissions() {
    SessionManager::instance().RegisterForNotifications();
}

GameboardBottomPanel* FTUETutorialShopStep::GetNavigationBar() const {
    // The lookup is repeated until a bar is found, then the reference is reused.
    if (!m_bottomPanel)
        m_bottomPanel = FTUEBottomBar::Find();
    return m_bottomPanel;
}

// Outside the shop the hand leads to the shop button, and after the purchase to the bar's own
// target. In between it points into an open dialog or else at the item's cell.
Node* FTUETutorialShopStep::GetNavPointerTarget() const {
    GameboardBottomPanel* bar = GetNavigationBar();
    if (!m_viewingShop)
        return FTUEBottomBar::GetBoardTarget(bar, SHOP_BUTTON);
    if (m_itemPurchaseComplete)
        return bar ? bar->pointerTarget.get() : nullptr;
    if (!views)
        return nullptr;
    // Any open dialog decides the target alone: one that does not start the purchase gives null,
    // rather than a hand on the cell behind it.
    if (const BaseDialog* dialog = ViewManager::instance().activeDialog())
        return views->GetPurchaseDialogPointerTarget(*dialog);
    return m_shopItemCell ? views->GetCellPointerTarget(*m_shopItemCell) : nullptr;
}

std::string FTUETutorialShopStep::GetCanvasSortingString() const {
    if (!m_viewingShop)
        return ViewManager::GAMEBOARD_CANVAS_SORTING;
    const BaseDialog* dialog = ViewManager::instance().activeDialog();
    // The hand rises to the dialog layer only when the dialog has a target for it.
    return dialog && views && views->GetPurchaseDialogPointerTarget(*dialog) ? ViewManager::DIALOG_CANVAS_SORTING
                                                                             : ViewManager::SCREEN_CANVAS_SORTING;
}

float FTUETutorialShopStep::GetScrollPointerMinPercentage() const {
    const float height = Scene::Current().root().size().y;
    const bool speaking = m_config && m_narratorStepsCompleted < m_config->narratorSteps;
    // On a root 1080 high, 270 pixels give 0.25. Once all messages are done the limit drops to 0,
    // and the height test avoids a division by zero.
    return speaking && height > 0 ? SCROLL_POINTER_MIN_PIXELS / height : 0;
}

std::optional<FTUETutorialStep::ShopLead> FTUETutorialShopStep::GetShopLead() const {
    if (!shopStepConfig)
        return std::nullopt;
    return ShopLead{shopStepConfig->shopItemName, GetScrollPointerMinPercentage()};
}

const std::string* FTUETutorialShopStep::GetPhaseTrackingStep(int narratorStep) const {
    // Only the last message before the shop has a tracking step of its own here.
    return shopStepConfig && narratorStep == shopStepConfig->preShopNarratorSteps
               ? &shopStepConfig->onPreShopNarratorCompleteTrackingStep
               : nullptr;
}

void FTUETutorialShopStep::OnDestroy() {
    FTUETutorialStep::OnDestroy();
}
