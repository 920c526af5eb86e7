// Going into the running event and back, again and again, leaves nothing behind: no node, component or routine of a
// board that is gone. Under the address sanitizer the leak checker sees the memory too.
#include "support/LateTownTest.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "events/UserEventManager.h"
#include "events/pass/EventPassManager.h"
#include "framework/game/GameManager.h"
#include "gameboard/GameboardPanel.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "ui/core/CanvasPanel.h"
#include "ui/core/ScreenPanel.h"
#include "ui/core/ViewManager.h"

namespace {

constexpr int ROUND_TRIPS = 12;

class ModeSwitchTest : public LateTownTest {
protected:
    void Switch(Routine routine, GameMode expected) {
        ViewManager::instance().CloseAllDialogs();
        const RoutineHandle run = GameManager::instance().StartRoutine(std::move(routine));
        ASSERT_TRUE(game().WaitUntil([&] { return !run.running() && GameManager::IsReady(); }));
        ASSERT_EQ(GameManager::CurrentMode(), expected);
        game().Wait(2);
        ViewManager::instance().CloseAllDialogs();
        game().Wait(1);
    }

    /// What lives in the scene, with what is switched off.
    size_t Components() { return game().scene().root().GetComponentsInChildren<Component>(Include::Inactive).size(); }
};

TEST_F(ModeSwitchTest, IntoTheEventAndBackManyTimesLeavesNothingBehind) {
    Launch();
    const std::string event = UserEventManager::instance().GetEligibleScheduleName();
    ASSERT_FALSE(event.empty());
    ASSERT_TRUE(UserEventManager::instance().CanActivateEvent(event));

    size_t components = 0;
    int routines = 0;
    for (int trip = 1; trip <= ROUND_TRIPS; ++trip) {
        Switch(GameManager::instance().SwitchModeToUserEvent(event), GameMode::UserEvent);
        ASSERT_EQ(UserEventManager::instance().GetActivatedScheduleName(), event);
        ASSERT_TRUE(EventPassManager::instance().config()) << "the pass is loaded from the event's template";
        Switch(GameManager::instance().SwitchModeToDefault(), GameMode::Default);
        // The first trips build what stays for the rest of the session.
        if (trip == 2) {
            components = Components();
            routines = game().scene().routineCount();
        } else if (trip > 2) {
            EXPECT_LE(Components(), components) << "after trip " << trip;
            EXPECT_LE(game().scene().routineCount(), routines) << "after trip " << trip;
        }
    }
}

// The homebase's menu offers the festival too. The homebase belongs to the main game, and the festival's board is
// what the player goes to, so the screen is not left open over that board.
TEST_F(ModeSwitchTest, GoingIntoTheEventFromTheHomebaseLeavesTheHomebase) {
    Launch();
    const std::string event = UserEventManager::instance().GetEligibleScheduleName();
    ASSERT_TRUE(HomebaseManager::instance().IsEnabled());
    ViewManager& views = ViewManager::instance();
    views.LoadScreen<HomebaseScreen>();
    ASSERT_TRUE(game().WaitUntil([&] { return dynamic_cast<HomebaseScreen*>(views.activeScreen()); }));

    Switch(GameManager::instance().SwitchModeToUserEvent(event), GameMode::UserEvent);
    EXPECT_EQ(views.activeScreen(), nullptr);
    EXPECT_FALSE(views.canvasPanel()->screenPanel->node().activeSelf());
    const Ref<ScrollView>& board = views.GetGameboardPanel()->scrollRect;
    ASSERT_TRUE(board);
    const CanvasGroup* fade = board->node().GetComponent<CanvasGroup>();
    EXPECT_TRUE(!fade || fade->blocksRaycasts) << "the board is no longer covered";
}

} // namespace
