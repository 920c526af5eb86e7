// The hands of the active steps, and the ones that stand in for them at the screen's edge.
#include "tutorials/first_time/FTUETutorial.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/widgets/ScrollView.h"
#include "gameboard/GameboardPanel.h"
#include "shop/ShopManager.h"
#include "tutorials/BoardViews.h"
#include "ui/core/ViewManager.h"
#include "ui/navigation/NavigationBar.h"

namespace {

constexpr const char* SHOP_SCREEN = "ShopScreen";

// False when no screen is active, as when the player looks at the bare board.
bool IsActiveScreen(std::string_view className) {
    const BaseScreen* screen = ViewManager::instance().activeScreen();
    return screen && screen->className() == className;
}

float ScreenHeight() {
    return Scene::Current().root().size().y;
}

/// A full screen stands between the player and the board, where the hand's target lies.
bool IsBehindScreen(const TutorialUIPointer& hand) {
    const ViewManager& views = ViewManager::instance();
    const GameboardPanel* board = views.GetGameboardPanel();
    // With no active screen or no board the answer is false, and the hand keeps the layer its step
    // asks for.
    return views.activeScreen() && board && hand.node().IsWithin(board->node());
}

/// The navigation bar stands over the board, with its backdrop behind its buttons: a hand on one of them is drawn in
/// the bar's own layer, over that backdrop.
bool IsOnNavigationBar(const TutorialUIPointer& hand) {
    const NavigationBar* bar = ViewManager::instance().GetNavigationBar();
    return bar && hand.node().IsWithin(bar->node());
}

} // namespace

void FTUETutorial::JoinViewEvents() {
    Listen(ViewManager::screenLoadedEvent, &FTUETutorial::OnScreenLoaded);
    Listen(ViewManager::activeScreenUnloadedEvent, &FTUETutorial::ForceRefreshPointer);
    Listen(BaseDialog::OnDialogClosed, &FTUETutorial::ForceRefreshPointer);
    // Scrolling moves the targets without changing which hands there are, so it only needs the
    // placing and not the full refresh.
    if (ScrollView* board = BoardViews::GetScrollView())
        Listen(board->onValueChanged, &FTUETutorial::PlaceEdgePointers);
}

void FTUETutorial::OnScreenLoaded(BaseScreen& screen) {
    ForceRefreshPointer();
    if (screen.className() != SHOP_SCREEN)
        return;
    if (auto* shop = screen.node().GetComponentInChildren<ScrollView>(Include::Inactive)) {
        // The shop can load more than once; dropping the earlier subscription keeps one scroll
        // from placing the hands twice.
        StopListening(shop->onValueChanged);
        Listen(shop->onValueChanged, &FTUETutorial::PlaceEdgePointers);
    }
}

void FTUETutorial::ForceRefreshPointer() {
    RefreshNavPointer();
}

void FTUETutorial::RefreshNavPointer() {
    for (FTUETutorialStep* step : activeSteps()) {
        // The step updates its hand first, since navPointer() is read right after and may have
        // changed or gone.
        step->RefreshNavPointer();
        if (TutorialUIPointer* hand = step->navPointer()) {
            // Over settings or any other screen, a hand on the board would point at nothing.
            hand->SetCanvasSorting(IsBehindScreen(*hand)      ? ViewManager::GAMEBOARD_CANVAS_SORTING
                                   : IsOnNavigationBar(*hand) ? ViewManager::SCREEN_CANVAS_SORTING
                                                              : step->GetCanvasSortingString());
            // Comes after the sorting above, because the edge hand takes over the layer of the
            // step's hand.
            RefreshEdgePointer(*step);
        } else if (step->scrollNavPointer) {
            // Without a hand of its own, the step has no target for an edge hand to stand in for.
            step->scrollNavPointer->node().Destroy();
        }
    }
    // A hand may have moved to a target that is in sight, or to one that is not, without any scrolling.
    PlaceEdgePointers();
}

void FTUETutorial::RefreshEdgePointer(FTUETutorialStep& step) {
    const ViewManager& views = ViewManager::instance();
    Ref<TutorialUIPointer>& edge = step.scrollNavPointer;
    // Made on first need and kept in the step for later refreshes. While the pointer panel is
    // absent there is no edge hand, and the next refresh tries again.
    if (!edge && views.canvasPanel() && views.canvasPanel()->pointerPanel) {
        edge = TutorialUIPointer::AddTo(*views.canvasPanel()->pointerPanel);
        if (edge)
            edge->SetOnClick(Guard(&FTUETutorial::OnEdgePointerClick));
    }
    if (!edge)
        return;
    // Asks for the node's own active state, which SetVisible does not touch, as that hides only
    // the picture. A hand hidden for being out of sight thus keeps its edge hand active.
    edge->SetActive(step.navPointer()->node().activeSelf() && !views.activeDialog());
    edge->SetCanvasSorting(IsActiveScreen("MoreScreen") ? ViewManager::GAMEBOARD_CANVAS_SORTING
                                                        : step.navPointer()->GetCanvasSortingString());
}

// Shows either the step's hand or its edge hand, never both. On the board with a screen height of
// 1000 the limits are 30 and 990: a target at -200 puts the edge hand at 30 pointing down, one at
// 1400 puts it at 990 pointing up. A target exactly on a limit counts as out of sight.
void FTUETutorial::PlaceEdgePointers() {
    const float lowest = GetScrollPointerMinPercentage() * ScreenHeight();
    const float highest = GetScrollPointerMaxPercentage() * ScreenHeight();
    for (FTUETutorialStep* step : activeSteps()) {
        TutorialUIPointer* hand = step->navPointer();
        if (!hand)
            continue;
        const Vec2 point = hand->GetPointerCenter();
        const bool inSight = point.y > lowest && point.y < highest;
        hand->SetVisible(inSight);
        if (TutorialUIPointer* edge = step->scrollNavPointer) {
            edge->SetVisible(!inSight);
            edge->SetPointingUp(point.y >= highest);
            // Follows the target sideways and is held only in height. std::clamp requires that
            // lowest is not above highest, so a change to either limit has to keep that order.
            edge->node().SetWorldPosition({point.x, std::clamp(point.y, lowest, highest)});
        }
    }
}

float FTUETutorial::GetScrollPointerMinPercentage() const {
    float lowest = SCROLL_POINTER_GAMEBOARD_MIN_PERCENTAGE;
    if (IsActiveScreen(SHOP_SCREEN))
        for (const FTUETutorialStep* step : activeSteps())
            if (const auto lead = step->GetShopLead())
                lowest = lead->scrollPointerMinPercentage;
    return lowest;
}

float FTUETutorial::GetScrollPointerMaxPercentage() const {
    // The shop keeps a fixed height free at the top, not a fraction: at a screen height of 2000
    // this gives 1 - 750 / 2000 = 0.625, or a limit of 1250.
    return IsActiveScreen(SHOP_SCREEN) ? 1 - SHOP_POINTER_UPPER_PADDING / ScreenHeight()
                                       : SCROLL_POINTER_GAMEBOARD_MAX_PERCENTAGE;
}

void FTUETutorial::OnEdgePointerClick() {
    if (IsActiveScreen(SHOP_SCREEN))
        return MoveShopToItems();
    // ScrollBoard disables the board while it runs, so a second tap during the scroll starts no
    // second routine.
    if (ScrollView* board = BoardViews::GetScrollView(); board && board->enabled() && board->content)
        StartRoutine(ScrollBoard(board));
}

void FTUETutorial::MoveShopToItems() const {
    for (const FTUETutorialStep* step : activeSteps()) {
        const auto lead = step->GetShopLead();
        // A step without a shop lead gets an empty category and is skipped below.
        const std::string category = lead ? ShopManager::instance().GetShopItemCategory(lead->shopItemName) : "";
        // By name: the shop screen's table holds the operation that scrolls it.
        BaseScreen* shop = ViewManager::instance().activeScreen();
        if (category.empty() || !shop || shop->className() != SHOP_SCREEN)
            continue;
        if (const Method* move = shop->typeInfo().FindMethod("MoveToShopCategory"))
            move->call(*shop, Json(category));
    }
}

// Takes the reference by value, so the routine has its own across the frames it waits for.
Routine FTUETutorial::ScrollBoard(Ref<ScrollView> board) {
    const float from = board->content->position().y;
    // A content height of 2000 gives a target of -240.
    const float to = -board->content->size().y * POINTER_CLICK_NORMALIZED_SCROLL_POSITION;
    const double start = Time::time();
    // Remembered so that OnDestroy can enable the board again if the tutorial ends before the
    // scroll does.
    m_heldScrollView = board;
    board->SetEnabled(false);
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // The board may have been destroyed during the wait, and then there is nothing left to
        // move or enable.
        if (!board)
            co_return;
        // Capped at 1, so that the last pass lands exactly on the target and ends the loop.
        progress = std::min(static_cast<float>(Time::time() - start) / DEFAULT_SCROLL_ANIMATION_TIME, 1.0f);
        // The power of 0.5 makes the scroll start fast and slow down: after a quarter of the time,
        // the square root of 0.25 puts it halfway.
        board->content->SetPosition({0, std::lerp(from, to, std::pow(progress, SCROLL_POWER))});
        PlaceEdgePointers();
    }
    board->SetEnabled(true);
    m_heldScrollView = nullptr;
}
