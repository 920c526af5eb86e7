#pragma once

#include "framework/BaseBehaviour.h"

class BaseInvestmentLocator;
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
    /// When the board opens, and after a plot is bought, the next plot to build stands at least so far below the top
    /// edge of the view, with its sign and its price below the quests and the offer's banner; the buildings lower down
    /// may then lie under the bottom bar. While the market or the storehouse is still to be bought, the board opens on
    /// them. 0 leaves the opening to the first plot.
    float nextPlotDepth = 0;

    Ref<Gameboard> gameboardInstance;

private:
    void OnCreate() override;
    Routine BuildBoard();
    Gameboard* InstantiateBoard() const;
    float CalculateScrollerHeight() const;
    void SetScrollerInitialPositionY();
    /// Where the content rests when the board opens, within the range that the view scrolls over.
    float OpeningPositionY() const;
    /// The lowest plot above the first whose building is still to be bought, once the market and the storehouse stand.
    const BaseInvestmentLocator* NextPlot() const;
    /// A building has risen on a plot of the board: the board moves on to the plot after it, unless a tutorial leads.
    void OnPlotBuilt(const std::string& investmentName);
    Routine AnimateScrollRect(float endPosition, float animationTime);
    void TriggerTutorials();
    /// Tries the first-time tutorial once the welcome back has had its say, unless it opened the expedition.
    Routine TriggerTutorialsUnlessExpeditionOpens();
    void OnScreenLoaded(BaseScreen& screen);
    void OnActiveScreenUnloaded();

    bool m_animatingScroll = false;
    /// The board has been built and has taken its opening position.
    bool m_opened = false;
    /// An expedition dialog has closed since the board was built.
    bool m_expeditionDialogClosed = false;
    RoutineHandle m_tutorialsAfterWelcome;
};
