#pragma once

#include "engine/core/Collections.h"
#include "engine/scene/Template.h"
#include "framework/managers/BaseManager.h"
#include "ui/core/BaseScreen.h"
#include "ui/core/CanvasPanel.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/doobers/DooberConfig.h"
#include "ui/notices/ToasterWindow.h"

class BaseNavigationButton;
class Camera;
class NavigationBar;
enum class TooltipAlignment;

/// The owner of the user interface: the canvas, one full screen at a time over the gameboard, the dialog stack and the
/// overlays. An operation whose panel does not exist (yet) does nothing, or answers null, zero or false.
class ViewManager : public BaseManager<ViewManager> {
public:
    using ScreenCallback = std::function<void(BaseScreen&)>;

    static constexpr const char* SCREEN_CANVAS_SORTING = "UI - Screen";
    static constexpr const char* GAMEBOARD_CANVAS_SORTING = "UI - Gameboard";
    static constexpr const char* DIALOG_CANVAS_SORTING = "UI - Dialog";

    static inline Event<> onShowLoadingPanel;
    static inline Event<> onhideLoadingPanel;
    /// Raised by every call of `UnloadActiveScreen` or `GoBack`, even one that is then refused.
    static inline Event<> activeScreenWillUnloadEvent;
    /// Not raised when one screen replaces another.
    static inline Event<> activeScreenUnloadedEvent;
    /// Raised as soon as the screen exists, before it is populated or shown.
    static inline Event<BaseScreen&> screenLoadedEvent;

    /// Builds the canvas and shows the loading panel.
    Routine PreInitialize();
    /// Builds the board and the cached screens, and hides the loading panel.
    Routine Initialize();
    Routine PreReset(bool useDefaultBackground);
    Routine Reset(bool initialize);

    // The canvas

    CanvasPanel* canvasPanel() const { return m_canvasPanel; }
    CanvasType canvasType() const { return m_canvasType; }
    /// A view's template for the canvas in use, `Name@Landscape` where there is one, else `Name`.
    Template FindViewTemplate(const std::string& viewClass, bool suppressDebugLog = false) const;
    static CanvasType GetCanvasTypeToLoad();
    Template GetCanvasPanelPrefabToLoad(CanvasType type) const;
    GameboardPanel* GetGameboardPanel() const { return Panel(&CanvasPanel::gameboardPanel); }
    /// The bar at the foot of the board, shown or not.
    NavigationBar* GetNavigationBar() const;
    /// Closes the navigation bar's menu; false when it was not open.
    bool CloseNavigationMenu() const;
    void HideGameboardHUD();
    void SetGameboardBottomHUDActive(bool active);

    bool IsMainCameraActive() const;
    void SetMainCameraEnabled(bool value);
    Vec2 WorldToScreenPoint(Vec2 worldPosition) const;
    Vec2 ScreenToCanvasPosition(Vec2 screenPoint) const;
    void SetTopPaddingActive();
    void SetFooterPaddingActive();

    // Screens

    /// Null while the gameboard shows.
    BaseScreen* activeScreen() const { return m_activeScreen; }
    /// The screen that is being switched to, while the previous one unloads.
    BaseScreen* pendingActiveScreen() const { return m_pendingActiveScreen; }
    bool loadingScreen() const { return m_loadingScreen; }

    /// Refused during another load. The callback gets the screen once it is populated and shown.
    template <std::derived_from<BaseScreen> T>
    void LoadScreen(ScreenCallback onLoadScreenCompleted = nullptr) {
        LoadScreenOfClass(ClassNameOf<T>(), std::move(onLoadScreenCompleted));
    }
    /// Knows only the screens that links can lead to.
    void LoadScreenByName(const std::string& screenName, ScreenCallback onLoadScreenCompleted = nullptr);
    /// Returns to the gameboard. Refused during a load.
    void UnloadActiveScreen(Action onUnloadScreenCompleted = nullptr);
    /// The player's step back from the active screen: to the screen it was opened from, as the navigation bar showed
    /// it, or else to the gameboard. Refused during a load. The callback runs once the step is taken.
    void GoBack(Action onCompleted = nullptr);
    /// How many steps back lead to another screen before the gameboard.
    size_t screensBehind() const { return m_screensBehind.size(); }

    // Dialogs

    /// A new dialog on top of the stack, shown but not yet populated; or null.
    template <std::derived_from<BaseDialog> T>
    T* StackDialog(bool hideCurrentDialog = false) {
        return static_cast<T*>(StackDialogOfClass(ClassNameOf<T>(), hideCurrentDialog));
    }
    /// Drops the dialog at once: no tween, no `OnClosed`, no `OnDialogClosed`.
    void CloseDialog(BaseDialog* dialog);
    void CloseAllDialogs();
    BaseDialog* activeDialog() const;
    bool IsActiveDialog(const BaseDialog* dialog) const { return dialog && activeDialog() == dialog; }
    bool IsActiveDialog(std::string_view dialogName) const;
    /// A subclass of T does not count.
    template <class T>
    bool IsActiveDialog() const {
        return IsActiveDialog(ClassNameOf<T>());
    }

    // The loading panel

    void ShowLoadingPanel();
    void HideLoadingPanel();
    void UpdateLoadingProgress(const std::string& localizationKey, int currentProgress, int maxProgress);
    void SetDownloadProgressActive(bool value);
    void UpdateDownloadProgress(float downloadProgress);

    // Doobers, toasts and tooltips

    RoutineHandle AddDoobers(const DooberConfig& dooberConfig);
    /// Waits `interval` scaled seconds before each, the first too.
    void AddDoobers(std::vector<DooberConfig> dooberConfigs, float interval = 0.25f);
    /// How many times the doobers of a list have been sent, and the flight of the last list, which ends once they
    /// have all landed: what a caller sent, it can wait for.
    int dooberListsSent() const { return m_dooberListsSent; }
    RoutineHandle lastDooberListFlight() const { return m_lastDooberListFlight; }
    void AddFlyoverDoobers(const std::string& dooberName, int amount, std::shared_ptr<Object> offerConfig);
    void PlayAllInteractableDooberMoveAnimations(bool play);
    int GetNumInteractableDoobersOnScreen() const;
    void DismissAllInteractiveDoobers();
    void EnqueueToaster(const ToasterWindow::Options& options);
    void ShowTooltip(Node* target, const std::string& tooltip, TooltipAlignment alignment);
    void HideTooltip();

    Ref<Camera> mainCamera;
    Ref<Node> mainCanvas;
    Template portraitCanvasPrefab;
    Template landscapeCanvasPrefab;

private:
    template <class T>
    T* Panel(Ref<T> CanvasPanel::* panel) const {
        return m_canvasPanel ? (m_canvasPanel.get()->*panel).get() : nullptr;
    }

    void CreateCanvasPanel();
    BaseDialog* StackDialogOfClass(const std::string& dialogClass, bool hideCurrentDialog);

    /// A screen that another one was opened over, and the navigation bar's button that was selected with it.
    struct ScreenBehind {
        std::string screenClass;
        ScreenCallback onLoaded;
        Ref<NavigationBar> bar;
        Ref<BaseNavigationButton> button;
    };

    bool CanLoadScreen() const;
    void LoadScreenOfClass(const std::string& screenClass, ScreenCallback onLoaded);
    Routine LoadScreenRoutine(std::string screenClass, ScreenCallback onLoaded);
    void RememberScreenBehind(const std::string& nextScreenClass);
    Routine UnloadScreenRoutine(Action onUnloaded, bool deactivateScreenPanel);
    Routine CacheScreens();
    Routine PopulateGameboard();
    void SetGameboardCovered(bool covered);

    int m_dooberListsSent = 0;
    RoutineHandle m_lastDooberListFlight;
    Ref<CanvasPanel> m_canvasPanel;
    CanvasType m_canvasType = CanvasType::None;
    Ref<BaseScreen> m_activeScreen;
    Ref<BaseScreen> m_pendingActiveScreen;
    /// The screen whose `Unpopulate` is running.
    Ref<BaseScreen> m_unloadingScreen;
    bool m_loadingScreen = false;
    StringMap<Ref<BaseScreen>> m_cachedScreensByType;
    /// The screens that the active one was opened over, the nearest last.
    std::vector<ScreenBehind> m_screensBehind;
    /// What the active screen was shown with, to show it so again when the player comes back to it.
    ScreenCallback m_activeScreenOnLoaded;
};
