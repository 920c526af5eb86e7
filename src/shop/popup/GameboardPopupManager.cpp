/*
 * Picks the category and item for the board's banner and drives the banner from them. UpdatePopup
 * stores the choice, and the frame update opens the banner when that item differs from the one
 * last shown. A tap collapses the banner and may open an interstitial, whose closing makes the
 * choice again; buying the advertised item hides the banner and does the same. The current
 * category is set together with the current item, so a non-null item guarantees a category to
 * read.
 */
#include "shop/popup/GameboardPopupManager.h"

#include "content/text/LocalizationManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "gameboard/hud/TopHUDPanel.h"
#include "services/session/SessionManager.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IAPShopItemConfig.h"
#include "shop/interstitials/ShopCategoryInterstitialDialog.h"
#include "shop/interstitials/SubscriptionCategoryInterstitialDialog.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

DESCRIBE(GameboardPopupCategoryConfig, void, prereqs, shopCategory, backgroundExpandedSprite,
         backgroundCollapsedSprite);
DESCRIBE(GameboardPopupConfig, void, prereqs, popupCategories);
DESCRIBE_MANAGER(GameboardPopupManager);

namespace {

constexpr const char* GAMEBOARD_POPUPS_SHOWN = "GameboardPopupsShown";
constexpr const char* SUBSCRIPTION_GROUP_SKIP_ADS = "SkipAds";

std::shared_ptr<IShopItemConfig> FirstItemInCategory(const std::string& category) {
    const auto* items = ShopManager::instance().GetShopItemConfigsInCategory(category);
    return items && !items->empty() ? items->front() : nullptr;
}

} // namespace

Routine GameboardPopupManager::Initialize() {
    m_config = ConfigManager::instance().GetConfig<GameboardPopupConfig>();
    // Without configuration the manager still counts as initialized, but no category is found and
    // so no banner opens.
    if (!m_config)
        Log::Error("unable to load config.");
    Listen(ShopManager::purchaseCompleteEvent, &GameboardPopupManager::OnPurchaseComplete);
    m_initialized = true;
    co_await NextFrame();
}

bool GameboardPopupManager::IsEnabled() const {
    const Prerequisites* prereqs = GetPrereqs();
    return !prereqs || PrerequisiteHelper::CheckPrerequisites(*prereqs);
}

const Prerequisites* GameboardPopupManager::GetPrereqs() const {
    if (!m_config) {
        Log::Warning("Cannot get prereqs; config is null.");
        return nullptr;
    }
    return &m_config->prereqs;
}

GameboardPopup* GameboardPopupManager::GetPopup() const {
    const GameboardPanel* board = ViewManager::instance().GetGameboardPanel();
    const TopHUDPanel* hud = board ? board->topHUDPanel.get() : nullptr;
    const GameboardTopPanel* bar = hud ? hud->topPanelInstance.get() : nullptr;
    Node* node = bar ? bar->gameboardPopup.get() : nullptr;
    if (!node)
        return nullptr;
    // The component is looked up again only if the top bar has a different node or the component
    // held is gone, which spares the search in most frames.
    if (m_popupNode.get() != node || !m_popup) {
        m_popupNode = node;
        m_popup = node->GetComponent<GameboardPopup>();
    }
    return m_popup.get();
}

std::shared_ptr<const GameboardPopupCategoryConfig> GameboardPopupManager::GetFirstAvailableShopCategory() const {
    if (!m_config)
        return nullptr;
    const ShopManager& shop = ShopManager::instance();
    for (const auto& entry : m_config->popupCategories) {
        if (!entry || !PrerequisiteHelper::CheckPrerequisites(entry->prereqs) ||
            !shop.IsActiveShopCategory(entry->shopCategory))
            continue;
        int purchases = 0;
        if (entry->shopCategory == ShopCategory::DYNAMIC_SALE) {
            // Each window of the timed sale is a new item, but they all count under the first one's name.
            const auto item = FirstItemInCategory(entry->shopCategory);
            // With no item on sale the count is 0, so the category can still be returned.
            purchases = item ? UserManager::instance().GetCounter("Purchase_" + item->GetName()) : 0;
        } else {
            purchases = GetCategoryPurchasesCounter(entry->shopCategory);
        }
        if (purchases == 0)
            return entry;
    }
    return nullptr;
}

int GameboardPopupManager::GetCategoryPurchasesCounter(const std::string& shopCategory) const {
    const auto* items = ShopManager::instance().GetShopItemConfigsInCategory(shopCategory);
    if (!items)
        return 0;
    const IAPManager& iap = IAPManager::instance();
    int purchases = 0;
    for (const auto& item : *items) {
        const auto* bought = dynamic_cast<const IAPShopItemConfig*>(item.get());
        // Items that are not of the IAP type or name no bundle add nothing. Two bundles bought
        // once and twice give 3.
        if (!bought || bought->overrideIAPBundleName.empty())
            continue;
        if (const auto bundle = iap.GetBundleConfig(bought->overrideIAPBundleName))
            purchases += iap.GetBundlePurchaseCounter(bundle->name, bundle->gameMode);
    }
    return purchases;
}

void GameboardPopupManager::UpdatePopup() {
    if (!m_initialized || !GetPopup())
        return;
    const auto category = GetFirstAvailableShopCategory();
    // When nothing is available the earlier choice stays, which is why OnPurchaseComplete clears
    // the item itself before it calls this.
    if (!category)
        return;
    const auto item = FirstItemInCategory(category->shopCategory);
    // Items are compared by identity, so a new object counts as a new item even within the same
    // category.
    if (item != m_currentItem) {
        m_currentItem = item;
        m_currentCategory = category;
    }
}

void GameboardPopupManager::OnUpdate() {
    UpdateDynamicSale();
    UpdateVisibility();
}

void GameboardPopupManager::UpdateDynamicSale() {
    if (!m_initialized || !m_currentItem || m_currentItem->GetCategory() != ShopCategory::DYNAMIC_SALE)
        return;
    GameboardPopup* popup = GetPopup();
    if (!popup)
        return;
    if (m_timedItem != m_currentItem) {
        m_timedItem = m_currentItem;
        m_itemIsTimed = dynamic_cast<const ITimePeriodShopItemConfig*>(m_currentItem.get()) != nullptr;
    }
    // An item without a time period is treated like one whose time has run out. It stays the
    // current item, and once it has been shown UpdateVisibility does not open the banner for it
    // again.
    if (!m_itemIsTimed || SmartShopSystemHelper::GetRemainingActiveTimer(*m_currentItem) <= 0)
        popup->Hide();
}

void GameboardPopupManager::UpdateVisibility() {
    GameboardPopup* popup = m_initialized ? GetPopup() : nullptr;
    // The prerequisites are asked last: only a new item needs them, and the board's frames mostly have none.
    if (!popup || !m_currentItem || m_currentItem == m_lastShownItem || !IsEnabled())
        return;
    const GameboardPopup::Settings settings{.expandedBackgroundSprite = m_currentCategory->backgroundExpandedSprite,
                                            .collapsedBackgroundSprite = m_currentCategory->backgroundCollapsedSprite,
                                            .shopCategory = m_currentCategory->shopCategory,
                                            .viewMode = GameboardPopup::ViewMode::Expanded};
    // The same banner is used again for later items; if the old handler were not removed first,
    // one tap could be handled several times.
    StopListening(popup->popupClicked);
    Listen(popup->popupClicked, &GameboardPopupManager::OnGameboardPopupClicked);
    popup->Populate(settings);
    popup->Show();
    // Remembering the item stops the next frames from filling, showing and counting the banner
    // again. While the prerequisites fail this line is not reached, so they are checked again in
    // the next frame.
    m_lastShownItem = m_currentItem;
    SessionManager::instance().IncrementSessionCounter(GAMEBOARD_POPUPS_SHOWN);
}

void GameboardPopupManager::OnPurchaseComplete(const std::shared_ptr<IShopItemConfig>& item) {
    // Compared by name, so the purchase also matches when it arrives as another object for the
    // same item.
    if (!item || !m_currentItem || item->GetName() != m_currentItem->GetName())
        return;
    if (GameboardPopup* popup = GetPopup())
        popup->Hide();
    m_currentItem = nullptr;
    UpdatePopup();
}

void GameboardPopupManager::OnGameboardPopupClicked(GameboardPopup::Settings& settings) {
    // These are the banner's own settings, so the change reaches them at once and Populate assigns
    // them to themselves. Show then swaps the views according to the new mode.
    settings.viewMode = GameboardPopup::ViewMode::Collapsed;
    if (GameboardPopup* popup = GetPopup()) {
        popup->Populate(settings);
        popup->Show();
    }
    const std::string& category = settings.shopCategory;
    // Runs when the interstitial closes, since a purchase made there may have ruled out the
    // current category.
    const Action choose = Guard(&GameboardPopupManager::UpdatePopup);
    if (category == ShopCategory::EVENT_PASS || category == ShopCategory::DYNAMIC_SALE ||
        category == ShopCategory::EXPEDITION_BOOST) {
        DialogHelper::DisplayShopCategoryInterstitialDialog(
            FirstItemInCategory(category),
            LocalizationManager::instance().GetPrefixedText("ShopCategoryTitle_", category), choose, {}, true);
    } else if (category == ShopCategory::SUBSCRIPTION) {
        // Only one group is offered here; leaving the list out would show them all. A category
        // that matches neither branch just collapses the banner.
        DialogHelper::DisplaySubscriptionCategoryInterstitialDialog(
            className(), choose, true, std::vector<std::string>{SUBSCRIPTION_GROUP_SKIP_ADS});
    }
}
