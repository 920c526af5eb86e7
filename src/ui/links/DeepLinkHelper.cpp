/*
 * Opens full screens on behalf of links elsewhere in the game. Most requests end in Open, which
 * loads the screen by name, plays a sound and brings the navigation bar into line. Screen types
 * and their operations are looked up by name at run time, so a missing one is skipped rather than
 * breaking the build. The shop has extra steps: a check that it may be reached, a category to
 * scroll to and an analytics event.
 */
#include "ui/links/DeepLinkHelper.h"

#include "content/audio/AudioManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"
#include "ui/navigation/NavigationBar.h"

namespace {

constexpr const char* SHOP_SCREEN = "ShopScreen";
constexpr const char* WORLD_MAP_SCREEN = "WorldMapScreen";
constexpr const char* WORKER_SCREEN = "WorkerScreen";
constexpr const char* MORE_SCREEN = "MoreScreen";

// By name, since the screens belong to features that come later.
bool IsKindOf(const TypeInfo& type, const char* screenName) {
    // An unregistered screen name matches no type, so the answer is false.
    const TypeInfo* screenType = TypeInfo::Find(screenName);
    return screenType && type.DerivesFrom(*screenType);
}

BaseScreen* FindShown(const char* screenName) {
    BaseScreen* screen = ViewManager::instance().activeScreen();
    // Being the active screen is not enough: one whose node is hidden counts as not shown, and
    // Open then loads it.
    return screen && IsKindOf(screen->typeInfo(), screenName) && screen->node().activeInHierarchy() ? screen : nullptr;
}

void Open(const char* screenName, NavigationRole role, ViewManager::ScreenCallback onLoaded = nullptr) {
    // Does nothing at all for a screen already in view, so onLoaded does not run either.
    // LoadShopScreen therefore handles a visible shop itself.
    if (FindShown(screenName))
        return;
    ViewManager& views = ViewManager::instance();
    views.LoadScreenByName(screenName, std::move(onLoaded));
    AudioManager::instance().PlayEffect("UI_Woosh");

    if (NavigationBar* bar = views.GetNavigationBar()) {
        // Only marked: a button's own selection opens its screen again, at a place of its choosing.
        bar->MarkNavigationButtonSelected(bar->GetNavigationButton(role));
        bar->CloseIfOpen();
    }
}

std::string NameOfViewInFront() {
    const ViewManager& views = ViewManager::instance();
    // A dialog lies over the screen, so it is named first; with neither, the player is on the
    // board.
    if (const BaseDialog* dialog = views.activeDialog())
        return dialog->className();
    return views.activeScreen() ? views.activeScreen()->className() : "Gameboard";
}

} // namespace

namespace DeepLinkHelper {

bool CanLinkToShop() {
    TutorialManager& tutorials = TutorialManager::instance();
    return tutorials.IsIntroductionFTUEFinished() && tutorials.IsTutorialFinished("FTUETutorialAutomation") &&
           tutorials.IsTutorialFinished("FTUETutorialWorker");
}

bool CanReachShop() {
    // The second half lets a link scroll a shop that is already open even while the tutorials
    // still close it to links.
    return CanLinkToShop() || FindShown(SHOP_SCREEN);
}

void LoadShopScreen(const std::string& categoryName, std::string origin, const std::string& subNavElement) {
    if (!CanReachShop())
        return;
    // Asked first: a cached screen is in front as soon as it is loaded.
    if (origin.empty())
        origin = NameOfViewInFront();

    // By name as well: the shop screen's table holds the operation that scrolls it.
    const auto moveToCategory = [categoryName](BaseScreen& shop) {
        // Works on a copy of the category name, because the load may finish after LoadShopScreen
        // has returned and its parameter is gone.
        if (const Method* move = shop.typeInfo().FindMethod("MoveToShopCategory"))
            move->call(shop, Json(categoryName));
    };
    if (BaseScreen* shop = FindShown(SHOP_SCREEN))
        moveToCategory(*shop);
    else
        Open(SHOP_SCREEN, NavigationRole::Shop, moveToCategory);
    // Reported whether the shop was opened or only scrolled. The category "Gems" is sent as
    // "GemsDeepLink", and an empty category as "DeepLink".
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(origin, categoryName + "DeepLink", subNavElement,
                                                   Vazorodo::AnalyticsHelper::NAV_ACTION_CLICKED);
}

void LoadWorldMapScreen() {
    // By name, as the map is a feature above this folder.
    Open(WORLD_MAP_SCREEN, NavigationRole::Map, [](BaseScreen& map) {
        if (const Method* refresh = map.typeInfo().FindMethod("Refresh"))
            refresh->call(map, Json());
    });
}

void LoadWorkerScreen() {
    Open(WORKER_SCREEN, NavigationRole::Worker);
}

void LoadScreenByName(const std::string& screenName) {
    // Compares whole names, so the name of a derived class ends in the warning; LoadScreen is the
    // way in for those.
    if (screenName == WORLD_MAP_SCREEN)
        LoadWorldMapScreen();
    else if (screenName == SHOP_SCREEN)
        LoadShopScreen();
    else if (screenName == WORKER_SCREEN)
        LoadWorkerScreen();
    else if (screenName == MORE_SCREEN)
        ViewManager::instance().LoadScreenByName(MORE_SCREEN);
    else
        Log::Warning("Cannot load screen; Unknown screen: {}", screenName);
}

void LoadScreen(const TypeInfo& screenType) {
    // Passes on the listed name, not the type's own: a class derived from ShopScreen is opened as
    // "ShopScreen".
    for (const char* screenName : {SHOP_SCREEN, WORLD_MAP_SCREEN, WORKER_SCREEN})
        if (IsKindOf(screenType, screenName))
            return LoadScreenByName(screenName);
    Log::Warning("Deep link to {} has not been implemented.", screenType.name);
}

} // namespace DeepLinkHelper
