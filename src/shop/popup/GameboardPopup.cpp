/*
 * Shows a shop category's banner in one of two views, expanded or collapsed, and keeps its
 * countdown current. Populate stores the settings that Show, the frame update and the analytics
 * read, so it has to come before Show. A tap passes those stored settings to the listeners by
 * reference, so a listener can change the view mode in place. The countdown is taken from the
 * category's first item, and the update does nothing until a category is set.
 */
#include "shop/popup/GameboardPopup.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/views/ShopItemUIHelper.h"

DESCRIBE(GameboardPopup, BaseBehaviour, title, timerTextCollapsed, timerTextExpanded, expandedBackgroundImage,
         collapsedBackgroundImage, expandedView, collapsedView, timerContainerExpanded, timerContainerCollapsed,
         OnButtonClick);

namespace {

void SetBackground(Image* image, const std::string& spriteKey) {
    SpriteManager& sprites = SpriteManager::instance();
    const Sprite sprite = sprites.LoadSprite(spriteKey);
    // An unknown sprite leaves the image as it was, rather than putting the placeholder on the
    // banner.
    if (image && sprite && sprite != sprites.missingSprite)
        image->sprite = sprite;
}

/// Whether the view is shown now; a missing one never is.
bool IsShown(const Node* view) {
    return view && view->activeSelf();
}

} // namespace

void GameboardPopup::Populate(const Settings& settings) {
    m_settings = settings;
    SetText(title, settings.title.empty()
                       ? LocalizationManager::instance().GetPrefixedText("ShopCategoryTitle_", settings.shopCategory)
                       : settings.title);
    SetBackground(expandedBackgroundImage, settings.expandedBackgroundSprite);
    SetBackground(collapsedBackgroundImage, settings.collapsedBackgroundSprite);
}

void GameboardPopup::Show() {
    // The impression is reported only if the view was not shown before: going from expanded to
    // collapsed reports one, while a second call in the same mode reports none.
    if (m_settings.viewMode == ViewMode::Collapsed) {
        SetActive(expandedView, false);
        if (!IsShown(collapsedView)) {
            SetActive(collapsedView, true);
            TrackNavEvent(Vazorodo::AnalyticsHelper::NAV_ACTION_IMPRESSION);
        }
    } else {
        if (!IsShown(expandedView)) {
            SetActive(expandedView, true);
            TrackNavEvent(Vazorodo::AnalyticsHelper::NAV_ACTION_IMPRESSION);
        }
        SetActive(collapsedView, false);
    }
}

void GameboardPopup::Hide() {
    SetActive(expandedView, false);
    SetActive(collapsedView, false);
}

void GameboardPopup::OnButtonClick() {
    popupClicked.Raise(m_settings);
    TrackNavEvent(Vazorodo::AnalyticsHelper::NAV_ACTION_CLICKED);
}

void GameboardPopup::OnUpdate() {
    if (m_settings.shopCategory.empty())
        return;
    // Only a timed sale has a countdown; a sale with no item shows none.
    std::string timer;
    if (m_settings.shopCategory == ShopCategory::DYNAMIC_SALE) {
        const auto* items = ShopManager::instance().GetShopItemConfigsInCategory(m_settings.shopCategory);
        if (items && !items->empty())
            if (const IShopItemConfig* item = items->front().get())
                timer = Timer(*item);
    }
    SetActive(timerContainerExpanded, !timer.empty(), true);
    SetActive(timerContainerCollapsed, !timer.empty(), true);
    if (timerTextExpanded)
        timerTextExpanded->SetText(timer);
    if (timerTextCollapsed)
        timerTextCollapsed->SetText(timer);
}

const std::string& GameboardPopup::Timer(const IShopItemConfig& item) {
    const int seconds = ShopItemUIHelper::GetTimerSeconds(item);
    // The stored seconds start out empty, which differs from every number, so the first call
    // formats the text. If several frames in a row give 90 seconds, the text is made once, and
    // again only at 89.
    if (std::exchange(m_timerSeconds, seconds) != seconds)
        m_timer = ShopItemUIHelper::FormatTimer(seconds, true, 2);
    return m_timer;
}

void GameboardPopup::TrackNavEvent(std::string_view result) const {
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(className(), m_settings.shopCategory, EnumName(m_settings.viewMode),
                                                   result);
}
