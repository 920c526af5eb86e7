// Loading, caching and unloading the full screens.
#include "ui/core/ScreenPanel.h"
#include "ui/core/ViewManager.h"
#include "ui/navigation/NavigationBar.h"

namespace {

/// Built once behind the loading panel, and only shown and hidden afterwards.
constexpr const char* CACHED_SCREENS[] = {"WorkerScreen", "WorldMapScreen", "ShopScreen"};
constexpr std::string_view LINKED_SCREENS[] = {"WorldMapScreen", "MoreScreen", "ShopScreen", "WorkerScreen"};

/// A fault in a screen is logged, and neither stops the start-up nor leaves a load unfinished for good.
Routine Survive(Routine step) {
    try {
        co_await std::move(step);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

Routine Discard(Ref<BaseScreen> screen) {
    co_await Survive(screen->Unpopulate());
    if (screen)
        screen->node().Destroy();
}

} // namespace

Routine ViewManager::CacheScreens() {
    // A screen built on demand, such as the homebase, shows the state that is being rebuilt, and the board is what the
    // player comes back to, in the main game or in the event that was just entered.
    if (m_activeScreen && !m_cachedScreensByType.contains(m_activeScreen->className()))
        co_await UnloadScreenRoutine(nullptr, true);

    const StringMap<Ref<BaseScreen>> previous = m_cachedScreensByType;
    for (const auto& [screenClass, screen] : previous)
        if (screen)
            co_await Discard(screen);
    m_cachedScreensByType.clear();

    for (const char* screenClass : CACHED_SCREENS) {
        ScreenPanel* panel = Panel(&CanvasPanel::screenPanel);
        const bool inThisBuild = TypeInfo::Find(screenClass) != nullptr;
        const Ref<BaseScreen> screen = panel && inThisBuild ? panel->AddScreen(screenClass) : nullptr;
        if (!screen)
            continue;
        co_await Survive(screen->Populate());
        m_cachedScreensByType[screenClass] = screen;
        BaseBehaviour::SetActive(screen, false, true);
    }

    // The screen that was open may just have been discarded, and the board must not stay covered by nothing.
    const ScreenPanel* panel = Panel(&CanvasPanel::screenPanel);
    if (panel && panel->node().activeSelf() && !m_activeScreen && !m_loadingScreen)
        co_await UnloadScreenRoutine(nullptr, true);
}

void ViewManager::LoadScreenByName(const std::string& screenName, ScreenCallback onLoadScreenCompleted) {
    if (Contains(LINKED_SCREENS, screenName))
        LoadScreenOfClass(screenName, std::move(onLoadScreenCompleted));
    else
        Log::Warning("Cannot load screen; Unknown screen: {}", screenName);
}

bool ViewManager::CanLoadScreen() const {
    if (m_loadingScreen)
        Log::Warning("Cannot load screen; already loading a screen.");
    else if (!Panel(&CanvasPanel::screenPanel))
        Log::Warning("Cannot load screen; canvasPanel or screenPanel is null.");
    else
        return true;
    return false;
}

void ViewManager::LoadScreenOfClass(const std::string& screenClass, ScreenCallback onLoaded) {
    if (!CanLoadScreen())
        return;
    RememberScreenBehind(screenClass);
    m_activeScreenOnLoaded = onLoaded;
    StartRoutine(LoadScreenRoutine(screenClass, std::move(onLoaded)));
}

void ViewManager::RememberScreenBehind(const std::string& nextScreenClass) {
    // A screen opened from the board leads back to the board; one that is going away counts as the board.
    const bool fromBoard = !m_activeScreen || m_activeScreen.get() == m_unloadingScreen.get();
    if (fromBoard) {
        m_screensBehind.clear();
        return;
    }
    // A screen that is behind already is gone back to as it was left, so that the steps never go round in a circle.
    const auto behind = std::ranges::find(m_screensBehind, nextScreenClass, &ScreenBehind::screenClass);
    if (behind != m_screensBehind.end()) {
        m_screensBehind.erase(behind, m_screensBehind.end());
        return;
    }
    if (m_activeScreen->className() == nextScreenClass)
        return;
    NavigationBar* bar = GetNavigationBar();
    BaseNavigationButton* button = bar ? bar->selectedButton() : nullptr;
    m_screensBehind.push_back(
        {m_activeScreen->className(), m_activeScreenOnLoaded, bar, button && button->isSelected() ? button : nullptr});
}

Routine ViewManager::LoadScreenRoutine(std::string screenClass, ScreenCallback onLoaded) {
    m_loadingScreen = true;
    ScreenPanel& panel = *Panel(&CanvasPanel::screenPanel);
    const bool cached = m_cachedScreensByType.contains(screenClass);
    Ref<BaseScreen> screen = ValueOr(m_cachedScreensByType, screenClass);
    const bool fresh = !screen;
    if (fresh)
        screen = panel.AddScreen(screenClass);
    if (!screen) {
        Log::Warning("Cannot load screen; newScreen is null.");
        m_loadingScreen = false;
        co_return;
    }
    if (cached)
        m_cachedScreensByType[screenClass] = screen;

    screenLoadedEvent(*screen);
    panel.node().SetActive(true);
    if (fresh)
        co_await Survive(screen->Populate());
    else
        screen->SetActive(true);
    SetGameboardCovered(true);
    if (onLoaded && screen)
        RunLogged([&] { onLoaded(*screen); });
    PlayAllInteractableDooberMoveAnimations(false);

    m_pendingActiveScreen = screen;
    if (screen.get() != m_activeScreen.get())
        co_await UnloadScreenRoutine(nullptr, false);
    m_activeScreen = screen;
    m_pendingActiveScreen = nullptr;
    m_loadingScreen = false;
}

void ViewManager::UnloadActiveScreen(Action onUnloadScreenCompleted) {
    activeScreenWillUnloadEvent();
    if (m_loadingScreen) {
        Log::Warning("Cannot unload active screen; already loading a screen.");
        return;
    }
    m_screensBehind.clear();
    StartRoutine(UnloadScreenRoutine(std::move(onUnloadScreenCompleted), true));
}

void ViewManager::GoBack(Action onCompleted) {
    if (m_screensBehind.empty() || m_loadingScreen || !m_activeScreen)
        return UnloadActiveScreen(std::move(onCompleted));
    activeScreenWillUnloadEvent();
    if (!CanLoadScreen())
        return;
    ScreenBehind behind = std::move(m_screensBehind.back());
    m_screensBehind.pop_back();
    // Shown again as it was opened, and with its button marked in the bar.
    m_activeScreenOnLoaded = behind.onLoaded;
    const auto showAsLeft = [behind, onCompleted = std::move(onCompleted)](BaseScreen& screen) {
        if (behind.onLoaded)
            behind.onLoaded(screen);
        if (behind.bar)
            behind.bar->RestoreSelection(behind.button.get());
        if (onCompleted)
            onCompleted();
    };
    StartRoutine(LoadScreenRoutine(behind.screenClass, showAsLeft));
}

Routine ViewManager::UnloadScreenRoutine(Action onUnloaded, bool deactivateScreenPanel) {
    const Ref<BaseScreen> screen = m_activeScreen;
    if (screen && m_cachedScreensByType.contains(screen->className())) {
        screen->SetActive(false);
        m_activeScreen = nullptr;
    } else if (screen && screen.get() == m_unloadingScreen.get()) {
        co_await Until([screen] { return !screen; });
    } else if (screen) {
        m_unloadingScreen = screen;
        co_await Discard(screen);
    }

    // A load that began meanwhile has the panel now.
    const bool replaced = m_loadingScreen || m_activeScreen;
    ScreenPanel* panel = Panel(&CanvasPanel::screenPanel);
    if (panel && deactivateScreenPanel && !replaced)
        panel->node().SetActive(false);
    if (!panel || !panel->node().activeInHierarchy()) {
        SetGameboardCovered(false);
        PlayAllInteractableDooberMoveAnimations(true);
    }
    if (!replaced)
        activeScreenUnloadedEvent();
    if (onUnloaded)
        onUnloaded();
}
