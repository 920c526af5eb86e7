/*
 * Builds the scrolling board for the active level and keeps the two bars in step with what lies
 * over it. Populate replaces the board, sizes and places the scroll content, and then fills the
 * bars and starts the tutorials and the music. From then on the view manager's events drive the
 * bars: a loaded screen takes buttons away, and its unloading brings them back. The scroll rect's
 * enabled state is shared: AnimateScrollRect switches it off while it moves the content, and
 * ScrollToInvestment takes that as a sign to stay out.
 */
#include "gameboard/GameboardPanel.h"

#include <numbers>

#include "content/audio/AudioManager.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "framework/game/GameManager.h"
#include "framework/util/EnumUtil.h"
#include "gameboard/Gameboard.h"
#include "gameboard/hud/BottomHUDPanel.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "gameboard/hud/TopHUDPanel.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/homebase/HomebaseManager.h"
#include "production/idle/IdleManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/resources/ResourceConfig.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialog.h"

DESCRIBE(GameboardPanel, BaseBehaviour, scrollRect, scrollContent, topHUDPanel, bottomHUDPanel, investmentHeight,
         firstPlotDepth);

namespace {

// Compared with a screen's class name, so a renamed class must be renamed here too, or its bars
// keep the options they had over the board.
constexpr std::string_view SCREENS_UNDER_THE_BARS[] = {"WorldMapScreen", "HomebaseScreen", "ShopScreen", "WorkerScreen",
                                                       "MoreScreen"};

// The workers stay the secondary resource either way; only the flags depend on whether the board
// is in front.
GameboardPanel::Options HUDOptions(bool boardInFront) {
    return {.secondaryResourceName = ResourceName::WORKERS,
            .secondaryResourceShopCategory = ResourceName::WORKERS,
            .allowPrestigeButton = boardInFront,
            .showBuyMoreButton = boardInFront,
            .showQuestButtons = boardInFront,
            .showGameboardPopup = boardInFront,
            .showUserEventButtons = boardInFront,
            .highlightHighPriorityNavigationButton = boardInFront};
}

} // namespace

// Also null while the panel has no board, as before the first build or when no usable template was
// found, so callers have to check.
Gameboard* GameboardPanel::GetGameboard() {
    const GameboardPanel* panel = ViewManager::instance().GetGameboardPanel();
    return panel ? panel->gameboardInstance.get() : nullptr;
}

TopHUDPanel* GameboardPanel::GetTopHud() {
    const GameboardPanel* panel = ViewManager::instance().GetGameboardPanel();
    return panel ? panel->topHUDPanel.get() : nullptr;
}

void GameboardPanel::OnCreate() {
    Listen(ViewManager::activeScreenUnloadedEvent, &GameboardPanel::OnActiveScreenUnloaded);
    Listen(ViewManager::screenLoadedEvent, &GameboardPanel::OnScreenLoaded);
}

Routine GameboardPanel::Populate() {
    // Without scroll content no board is built, but the bars, the tutorials and the music still
    // follow.
    if (scrollContent)
        co_await BuildBoard();
    PopulateHUD(HUDOptions(true));
    TriggerTutorials();
    if (const auto& level = PrestigeManager::instance().activeLevelConfig())
        AudioManager::instance().PlayMusic(EnumUtil::Parse<MusicName>(level->musicName));
    if (topHUDPanel && topHUDPanel->topPanelInstance)
        topHUDPanel->topPanelInstance->PlayLevelUpAnimation();
    if (bottomHUDPanel) {
        bottomHUDPanel->SetExpeditionButtonVisible(ExpeditionManager::instance().IsEnabled());
        bottomHUDPanel->SetHomebaseButtonVisible(HomebaseManager::instance().IsEnabled());
    }
    co_await NextFrame();
}

Routine GameboardPanel::BuildBoard() {
    // The views go back to the pool before the children are destroyed, or they would be destroyed
    // along with the board.
    if (gameboardInstance)
        gameboardInstance->Unpopulate();
    GameObjectUtil::DestroyChildren(scrollContent);
    co_await NextFrame();

    // The reference is not reset by hand: the build goes on only if it reads as null by now, a
    // frame after the old board's destruction. A board that is there, perhaps from an overlapping
    // call, is left alone.
    if (gameboardInstance) {
        Log::Warning("Cannot instantiate the gameboard; it is already instantiated.");
        co_return;
    }
    gameboardInstance = InstantiateBoard();
    if (!gameboardInstance)
        co_return;
    co_await gameboardInstance->Populate();
    // The height depends on the new board's layout, and the opening position on the plots, so the
    // size comes first and has a frame to take effect before the positions are read.
    scrollContent->SetSizeDelta({0, CalculateScrollerHeight()});
    co_await NextFrame();
    SetScrollerInitialPositionY();
    co_await NextFrame();
}

Gameboard* GameboardPanel::InstantiateBoard() const {
    // A board may be laid out again for the wide screen, as `Name@Landscape`.
    const ViewManager& views = ViewManager::instance();
    std::string name = "Gameboard_" + PrestigeManager::instance().GetActiveConfigBoardName();
    Template board = views.FindViewTemplate(name, true);
    // Only a missing template leads to the default one. A template that is found but lacks the
    // component gives a warning and no board.
    if (!board) {
        name = GameManager::CurrentMode() == GameMode::UserEvent ? "Gameboard_DefaultEvent" : "Gameboard_Default";
        board = views.FindViewTemplate(name, true);
    }
    if (!board)
        Log::Warning("Unable to get the gameboard template {}.", name);
    else if (!board.Has<Gameboard>())
        Log::Warning("{} does not have a Gameboard component.", name);
    else
        return board.Instantiate<Gameboard>(scrollContent);
    return nullptr;
}

float GameboardPanel::CalculateScrollerHeight() const {
    const auto isGenerator = [](const auto& entry) {
        const auto config = InvestmentManager::instance().GetInvestmentConfig(entry->name);
        return config && config->type == InvestmentType::Generator;
    };
    const int generators = int(std::ranges::count_if(PrestigeManager::instance().activeInvestments(), isGenerator));
    const LayoutElement* layout = gameboardInstance->node().GetComponent<LayoutElement>();
    // The layout's minimum height has to cover the first generator, and each further one adds its
    // share: 5 generators at 560 add 4 * 560 = 2240. The max keeps a level without generators from
    // losing 560.
    return (layout ? layout->minHeight : 0) + investmentHeight * float(std::max(generators - 1, 0));
}

void GameboardPanel::SetScrollerInitialPositionY() {
    const auto& plots = gameboardInstance->generatorLocators;
    if (plots.empty())
        return;
    const auto heightOf = [](const Ref<GeneratorLocator>& plot) { return plot->node().position().y; };
    // The first plot is the lowest one, whatever its place in the list.
    const Ref<GeneratorLocator>& first = std::ranges::min(plots, {}, heightOf);
    scrollContent->SetPosition({scrollContent->position().x, -heightOf(first)});
    // A view lower than the one the board is laid out for sees the board from below: it opens higher up, so that the
    // first plot is not under the top bar.
    if (scrollRect && firstPlotDepth > 0) {
        const Node& view = scrollRect->node();
        // Measured after the move above, since it depends on where the content now stands. If the
        // plot is 600 below the view's top edge and 700 is asked for, the content goes down by
        // another 100.
        const float depth = view.rect().max().y - view.WorldToLocal(first->node().worldPosition()).y;
        if (depth < firstPlotDepth)
            scrollContent->SetPosition(scrollContent->position() - Vec2{0, firstPlotDepth - depth});
    }
    // Momentum left over from a swipe would carry the content away from its opening position.
    if (scrollRect)
        scrollRect->StopMovement();
}

void GameboardPanel::TriggerTutorials() {
    const ExpeditionManager& expedition = ExpeditionManager::instance();
    if (!expedition.IsEnabled() || !expedition.ShouldShowPopup()) {
        TutorialManager::instance().TryTriggerFTUE();
        return;
    }

    // The welcome back is about to open the expedition's dialog, and a tutorial must not start beneath it.
    StopListening(BaseDialog::OnDialogClosed);
    // The handler sets this and the waiting routine reads it, so that only one of them tries the
    // tutorial for this build.
    m_expeditionDialogClosed = false;
    Listen(BaseDialog::OnDialogClosed, [this](BaseDialog& dialog) {
        if (ExpeditionManager::IsExpeditionDialog(dialog)) {
            m_expeditionDialogClosed = true;
            TutorialManager::instance().TryTriggerFTUE();
        }
    });
    // If the board is built again during the wait, the new routine replaces the old one, and the
    // two do not both try.
    m_tutorialsAfterWelcome.Stop();
    m_tutorialsAfterWelcome = StartRoutine(TriggerTutorialsUnlessExpeditionOpens());
}

Routine GameboardPanel::TriggerTutorialsUnlessExpeditionOpens() {
    // The welcome back may skip the expedition: with no absence to greet, or before the first tutorial ends. Once the
    // absence is credited and nothing is open, no expedition dialog is coming.
    co_await Until([] { return !IdleManager::instance().absencePending() && !ViewManager::instance().activeDialog(); });
    // If the expedition's dialog opened and closed during the wait, the handler has already tried.
    if (!m_expeditionDialogClosed)
        TutorialManager::instance().TryTriggerFTUE();
}

void GameboardPanel::PopulateHUD(const Options& options) {
    if (topHUDPanel)
        topHUDPanel->Populate(options);
    if (bottomHUDPanel)
        bottomHUDPanel->Populate(options);
}

void GameboardPanel::ReloadHUD(const Options& options) {
    if (topHUDPanel)
        topHUDPanel->Reload(options);
    if (bottomHUDPanel)
        bottomHUDPanel->Reload(options);
}

void GameboardPanel::HideHUD() {
    if (topHUDPanel)
        topHUDPanel->HideHUD();
    if (bottomHUDPanel)
        bottomHUDPanel->HideHUD();
}

void GameboardPanel::SetTopHUDActive(bool active) {
    SetActive(topHUDPanel, active, true);
}

void GameboardPanel::SetBottomHUDActive(bool active) {
    SetActive(bottomHUDPanel, active, true);
}

void GameboardPanel::OnScreenLoaded(BaseScreen& screen) {
    // These two buttons go for any screen, while only the listed screens reload the bars.
    // OnActiveScreenUnloaded reverses both.
    if (bottomHUDPanel) {
        bottomHUDPanel->SetWatchAdButtonVisible(false);
        bottomHUDPanel->SetExpeditionButtonVisible(false);
    }
    if (Contains(SCREENS_UNDER_THE_BARS, screen.className()))
        ReloadHUD(HUDOptions(false));
}

void GameboardPanel::OnActiveScreenUnloaded() {
    ReloadHUD(HUDOptions(true));
    if (bottomHUDPanel) {
        bottomHUDPanel->SetWatchAdButtonVisible(true);
        bottomHUDPanel->SetExpeditionButtonVisible(ExpeditionManager::instance().IsEnabled());
    }
    // A tutorial that ends on a screen, as the map's does, may open the next one: it starts once the board is back.
    TutorialManager::instance().TryTriggerFTUE();
}

void GameboardPanel::SetCovered(bool covered) {
    if (!scrollRect)
        return;
    // Faded out and not deactivated, since the drones must go on working.
    CanvasGroup& group = scrollRect->node().GetOrAddComponent<CanvasGroup>();
    group.alpha = covered ? 0 : 1;
    // Without this, the faded board could still catch touches.
    group.blocksRaycasts = !covered;
}

void GameboardPanel::ScrollToInvestment(const std::string& investmentName) {
    const auto* locator = gameboardInstance ? gameboardInstance->GetInvestmentLocatorByName(investmentName) : nullptr;
    // A disabled scroll rect means that a scroll is under way.
    if (!locator || !scrollRect || !scrollRect->enabled())
        return;
    const Node& view = scrollRect->node();
    // Both points are taken in the view's space, so the present scroll position cancels out. With
    // the content at -200 and the locator at 900, the result is -1100: the content's position that
    // brings the locator down to where the content's origin is at 0.
    const Vec2 way =
        view.WorldToLocal(scrollContent->worldPosition()) - view.WorldToLocal(locator->rectTranform->worldPosition());
    StartRoutine(AnimateScrollRect(way.y, DEFAULT_SCROLL_ANIMATION_TIME));
}

Routine GameboardPanel::AnimateScrollRect(float endPosition, float animationTime) {
    const float start = scrollContent->position().y;
    // Keeps the content from leaving a gap at either end. With a view of 1920 and content of 4160,
    // the lowest position is -2240, so -3000 becomes -2240 and 100 becomes 0. Content shorter than
    // the view gives a positive lower limit, and the outer min then settles on 0.
    const float end = std::min(std::max(endPosition, scrollRect->node().size().y - scrollContent->sizeDelta().y), 0.0f);
    const double startTime = Time::time();
    m_animatingScroll = true;
    // Dragging is off during the animation, or the player and the routine would both move the
    // content.
    scrollRect->SetEnabled(false);
    for (float progress = 0; progress < 1;) {
        progress = std::min(float(Time::time() - startTime) / animationTime, 1.0f);
        // The sine starts fast and slows towards the end: at half the time, about 0.71 of the way
        // is done.
        scrollContent->SetPosition({0, Lerp(start, end, std::sin(progress * std::numbers::pi_v<float> / 2))});
        co_await NextFrame();
    }
    // Sets the exact end, free of the rounding in the sine and the interpolation.
    scrollContent->SetPosition({0, end});
    scrollRect->SetEnabled(true);
    m_animatingScroll = false;
}
