#pragma once

#include "framework/BaseBehaviour.h"

class BaseScreen;
class BottomHUDPanel;
class CanvasGroup;
class Gameboard;
class TopHUDPanel;

/// The scrolling board and its two bars, beneath every screen and dialog.
class GameboardPanel : public BaseBehaviour {
public:
    /// What the bars show.
    struct Options {
        std::string secondaryResourceName;
        std::string secondaryResourceShopCategory;
        bool allowPrestigeButton = false;
        bool showBuyMoreButton = false;
        bool showQuestButtons = false;
        bool showGameboardPopup = false;
        bool showUserEventButtons = false;
        bool highlightHighPriorityNavigationButton = false;
    };

    static constexpr float DEFAULT_SCROLL_ANIMATION_TIME = 0.33f;

    /// The board and the top bar of the panel that the view manager holds beneath the screens; null without one.
    static Gameboard* GetGameboard();
    static TopHUDPanel* GetTopHud();

    /// Builds the board of the active prestige level in place of the last one, and fills the bars.
    Routine Populate();

    void PopulateHUD(const Options& options);
    void ReloadHUD(const Options& options);
    void HideHUD();
    void SetTopHUDActive(bool active);
    void SetBottomHUDActive(bool active);

    /// Does nothing while the board is already on its way somewhere.
    void ScrollToInvestment(const std::string& investmentName);
    bool animatingScroll() const { return m_animatingScroll; }

    /// While a full screen covers the board, the board lies behind it and need not be drawn.
    void SetCovered(bool covered);

    Ref<ScrollView> scrollRect;
    /// It stands on the view's lower edge, and grows upwards.
    Ref<Node> scrollContent;
    Ref<TopHUDPanel> topHUDPanel;
    Ref<BottomHUDPanel> bottomHUDPanel;
    /// What each generator after the first adds to the content's height.
    float investmentHeight = 560;
    /// When the board opens, the first plot stands at least so far below the top edge of the view, which leaves room
    /// for the top bar, the offer's banner below it, and the labels of the plots above, which would be under them.
    float firstPlotDepth = 0;

    Ref<Gameboard> gameboardInstance;

private:
    void OnCreate() override;
    Routine BuildBoard();
    Gameboard* InstantiateBoard() const;
    float CalculateScrollerHeight() const;
    void SetScrollerInitialPositionY();
    Routine AnimateScrollRect(float endPosition, float animationTime);
    void TriggerTutorials();
    /// Tries the first-time tutorial once the welcome back has had its say, unless it opened the expedition.
    Routine TriggerTutorialsUnlessExpeditionOpens();
    void OnScreenLoaded(BaseScreen& screen);
    void OnActiveScreenUnloaded();

    bool m_animatingScroll = false;
    /// An expedition dialog has closed since the board was built.
    bool m_expeditionDialogClosed = false;
    RoutineHandle m_tutorialsAfterWelcome;
};
