// The steps that lead off the board: into the shop, onto the map and into the homebase.
#include "support/GameTest.h"

#include <cmath>
#include <numbers>

#include "playtest/StoredSave.h"

#include "engine/scene/ViewBinding.h"
#include "meta/homebase/HomebaseManager.h"
#include "shop/ShopManager.h"
#include "state/resources/ResourceManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialUIPointer.h"
#include "tutorials/first_time/steps/FTUETutorialHomebaseStep.h"
#include "tutorials/first_time/steps/FTUETutorialMapStep.h"
#include "tutorials/first_time/steps/FTUETutorialShopStep.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/NarratorDialog.h"
#include "ui/navigation/NavigationBar.h"

namespace {

/// Whether the hand, done turning, points up: its picture stands half way round.
bool PointsUp(const TutorialUIPointer& hand) {
    // The cosine gives one answer for the same stand however many turns led to it: 180, -180 and
    // 540 degrees give -1, which is up, while 0 and 360 give 1. A hand still turning flips the
    // answer as it passes 90 degrees, so wait before asking.
    return std::cos(hand.image->rotation() * std::numbers::pi_v<float> / 180) < 0;
}

/// A screen of the feature that a step leads to, which the fake side of that feature recognizes.
class LedScreen : public BaseScreen {};

// Launches a game whose tutorial list holds one step, "Led", so that a test drives that step by
// hand instead of playing up to it. A derived fixture passes the step's JSON, adds the configs its
// feature reads and, for the map and the homebase, swaps in a fake. The configs are set in the
// constructors, before a test calls Launch.
class LedFeatureTest : public GameTest {
protected:
    /// A first-time tutorial of the one step, configured by `step`.
    explicit LedFeatureTest(const std::string& step) {
        options.skipTutorials = false;
        SetConfig("HomebaseConfig", R"({"slots": []})");
        SetConfig("ExpeditionConfig", R"({})");
        SetConfig("ResourcesConfig", R"({"resources": [{"name": "Points"}, {"name": "Premium"}, {"name": "Workers"},
                                                       {"name": "CityCoin"}]})");
        // The step's JSON is spliced in as the second entry of the list, so it must be one
        // complete object. Its name must be "Led", which stepTutorialNames, GetStep and
        // IsStepFinished all use.
        SetConfig("TutorialsConfig", R"({"tutorials": [
            {"$type": "FTUETutorialConfig", "name": "FTUETutorialIntroduction", "typeName": "FTUETutorial",
             "stepTutorialNames": ["Led"]},)" +
                                         step + "]}");
    }

    template <class Step>
    Step* GetStep() const {
        return TutorialManager::instance().GetActiveTutorial<Step>("Led");
    }
    // Asked by name and not through the step's pointer, so it can be asked once the step has
    // ended, or when the test holds no step.
    static bool IsStepFinished() { return TutorialManager::instance().IsTutorialFinished("Led"); }

    // True while the narrator is the active dialog; with none active the first half stops the cast
    // from being called on null.
    static bool IsSpeaking() {
        return ViewManager::instance().activeDialog() && ViewManager::instance().activeDialog()->As<NarratorDialog>();
    }
    // Closes one message and takes three seconds of game time. The assertion leaves this helper,
    // not the test that called it, so a missing message is reported and the test goes on.
    void Dismiss() {
        ASSERT_TRUE(IsSpeaking());
        // The bubble takes a tap once it is read.
        game().Wait(2);
        game().Tap("NarratorDialog");
        // Gives the next message time to come up, so that IsSpeaking right after Dismiss tells
        // whether another one followed.
        game().Wait(1);
    }

    // Builds the screen straight into the running scene, without the view manager loading it. The
    // step hears of it when the test raises screenLoadedEvent.
    LedScreen& MakeScreen() {
        Node& node = Node::Create("Led", &Scene::Current().root());
        return node.AddComponent<LedScreen>();
    }
};

// The shop

class ShopStepTest : public LedFeatureTest {
protected:
    // The two messages are split by place: one before the shop, one in it. With narratorSteps at
    // 2, none is left for after the purchase, so what remains is buying the item and leaving the
    // shop.
    ShopStepTest()
        : LedFeatureTest(R"({"$type": "FTUETutorialShopStepConfig", "name": "Led", "typeName": "FTUETutorialShopStep",
                              "shopCategory": "TimeWarp", "shopItemName": "Warp", "preShopNarratorSteps": 1,
                              "preItemNarratorSteps": 1, "narratorSteps": 2,
                              "narratorOptions": [{"narratorName": "rowan"}],
                              "onLoadShopTrackingStep": "Opened", "onPurchaseItemTrackingStep": "Bought"})") {
        SetConfig("ShopConfig", R"({"includedFileNames": {"Warps": false}, "categoryDisplayOrder": ["TimeWarp"]})");
        // The two items differ in nothing but their names, so a purchase of "Other" shows that the
        // step goes by the item and not by its category or kind.
        SetConfig("shop_categories/Warps", R"({"shopCategoryConfig": {"name": "TimeWarp"}, "shopItemsConfig":
            {"items": [{"$type": "TimeWarpShopItemConfig", "name": "Warp", "category": "TimeWarp", "period": 60},
                       {"$type": "TimeWarpShopItemConfig", "name": "Other", "category": "TimeWarp", "period": 60}]}})");
    }

    // Raises the event of a finished purchase without going through one: nothing is tapped or paid
    // here. The item must be in the shop's config, where it is looked up.
    static void Complete(const std::string& item) {
        ShopManager::purchaseCompleteEvent(ShopManager::instance().GetShopItemConfig(item));
    }

    void OpenShop() {
        ViewManager::instance().LoadScreenByName("ShopScreen");
        game().Wait(1);
    }
};

// Goes through the step in order: the message before the shop, the one in it, a purchase that does
// not count, the one that does, and the way out.
TEST_F(ShopStepTest, SpeaksInTheShopCountsOnlyItsItemAndEndsOnceTheShopIsLeft) {
    Launch();
    game().Wait(1);
    auto* step = GetStep<FTUETutorialShopStep>();
    ASSERT_NE(step, nullptr);
    Dismiss();
    EXPECT_FALSE(IsSpeaking()) << "the second message is for the shop";

    OpenShop();
    EXPECT_TRUE(step->viewingShop());
    Dismiss();
    EXPECT_EQ(step->narratorStepsCompleted(), 2);
    Complete("Other");
    EXPECT_FALSE(step->itemPurchaseComplete());
    Complete("Warp");
    EXPECT_TRUE(step->itemPurchaseComplete());
    EXPECT_FALSE(IsStepFinished()) << "the end waits for the shop to close";

    game().PressBack();
    game().Wait(1);
    EXPECT_TRUE(IsStepFinished());
    // Keeps the first-time reports that carry a description. Dump writes a JSON string with its
    // quotes, so the expected values hold quotes too. The order matters: opening is reported
    // before buying.
    std::vector<std::string> reported;
    for (const Json& report : AnalyticsEvents("tutorial_step_ends"))
        if (const Json* step = report.Find("description"); step && report.Find("tutorial_type")->Dump() == R"("FTUE")")
            reported.push_back(step->Dump());
    EXPECT_THAT(reported, testing::ElementsAre(R"("Opened")", R"("Bought")"));
}

// The open menu's backdrop lies over the board: the hand on the menu's buttons is drawn above it, with them.
TEST_F(ShopStepTest, TheHandOnTheOpenMenuIsDrawnOverItsBackdrop) {
    Launch();
    game().Wait(1);
    auto* step = GetStep<FTUETutorialShopStep>();
    ASSERT_NE(step, nullptr);
    Dismiss();
    game().Tap("MenuButton");
    game().Wait(2);
    TutorialUIPointer* hand = step->navPointer();
    ASSERT_NE(hand, nullptr);
    // The hand has to hang in the navigation bar first; otherwise the sorting checked next would
    // be that of a hand standing somewhere else.
    ASSERT_TRUE(hand->node().IsWithin(ViewManager::instance().GetNavigationBar()->node()));
    EXPECT_EQ(hand->GetCanvasSortingString(), ViewManager::SCREEN_CANVAS_SORTING);
}

// The shop can go while a dialog is still up. The unload alone must not end the step; closing the
// dialog afterwards must.
TEST_F(ShopStepTest, AShopLeftWithADialogOpenEndsTheStepOnceTheDialogCloses) {
    Launch();
    game().Wait(1);
    Dismiss();
    OpenShop();
    Dismiss();
    Complete("Warp");
    DialogHelper::DisplayAcceptDialog(std::make_shared<ConfirmDialog::Options>());
    game().Wait(1);
    // Raised by hand, so the step hears that the screen is gone while the dialog stays open. The
    // back press below is then for the dialog.
    ViewManager::activeScreenUnloadedEvent();
    EXPECT_FALSE(IsStepFinished());

    game().PressBack();
    game().Wait(1);
    EXPECT_TRUE(IsStepFinished());
}

TEST_F(ShopStepTest, APlayerWhoBoughtTheItemBeforeHasNothingLeftToHear) {
    // The save is written in the callback given to Launch, so the game starts with it. The
    // counter's key is "Purchase_" followed by the item's name, and a count of 1 finishes the step
    // with no message dismissed.
    Launch([] { StoredSave::Write(R"({"counters": {"Purchase_Warp": 1}})"); });
    game().Wait(1);
    EXPECT_TRUE(IsStepFinished());
}

// The map

class FakeMap : public FTUETutorialMapStep::Views {
public:
    bool IsMapScreen(const BaseScreen& screen) const override { return screen.As<LedScreen>(); }
    // Joins nothing, so no walk ends by itself: a test reports the end through
    // OnMapScreenAnimationComplete.
    void JoinAnimationComplete(BaseScreen&, FTUETutorialMapStep&) const override {}
    bool WillWalkMarker(const BaseScreen&) const override { return walks; }
    void SetCellsClaimable(BaseScreen&, bool value) const override { claimable = value; }

    bool walks = false;
    // Empty until the step sets the cells, so a check against false also fails if the step never
    // called. It is mutable because the overridden methods are const.
    mutable std::optional<bool> claimable;
};

// Puts the fake map in the step's static pointer for the length of one test. Of the three messages
// one comes before the map and one on it; the third waits for a walk, if there is one.
class MapStepTest : public LedFeatureTest {
protected:
    MapStepTest()
        : LedFeatureTest(R"({"$type": "FTUETutorialMapStepConfig", "name": "Led", "typeName": "FTUETutorialMapStep",
                              "preMapNarratorSteps": 1, "narratorSteps": 3,
                              "narratorOptions": [{"narratorName": "rowan"}]})"),
          m_shipped(std::exchange(FTUETutorialMapStep::views, &map)) {}
    // The pointer outlives the fixture. It is put back here, before the member it points at is
    // destroyed, or later tests would reach a map that is gone.
    ~MapStepTest() override { FTUETutorialMapStep::views = m_shipped; }

    FakeMap map;

private:
    const FTUETutorialMapStep::Views* m_shipped;
};

TEST_F(MapStepTest, TheLastMessageWaitsForTheWalkAndTheRewardsWithIt) {
    Launch();
    game().Wait(1);
    auto* step = GetStep<FTUETutorialMapStep>();
    ASSERT_NE(step, nullptr);
    Dismiss();

    // Set before the screen is announced, so that the answer is right whenever the step asks for
    // it.
    map.walks = true;
    LedScreen& screen = MakeScreen();
    ViewManager::screenLoadedEvent(screen);
    game().Wait(1);
    EXPECT_EQ(map.claimable, false);
    Dismiss();
    // Long enough for a third message to come up if the step did not hold it back; the count stays
    // at 2 of 3.
    game().Wait(3);
    EXPECT_FALSE(IsSpeaking()) << "the walk goes on";
    EXPECT_EQ(step->narratorStepsCompleted(), 2);

    step->OnMapScreenAnimationComplete(screen);
    game().Wait(1);
    EXPECT_EQ(map.claimable, true);
    Dismiss();
    EXPECT_TRUE(IsStepFinished());
}

TEST_F(MapStepTest, AMapWithNothingToWalkLetsTheLastMessageFollow) {
    Launch();
    game().Wait(1);
    auto* step = GetStep<FTUETutorialMapStep>();
    ASSERT_NE(step, nullptr);
    Dismiss();

    // With walks left false, the cells can be claimed while the second message is still up, and
    // the third follows with no report of a finished walk.
    LedScreen& screen = MakeScreen();
    ViewManager::screenLoadedEvent(screen);
    game().Wait(1);
    EXPECT_EQ(map.claimable, true);
    Dismiss();
    Dismiss();
    EXPECT_TRUE(IsStepFinished());
}

// The homebase

class FakeHomebase : public FTUETutorialHomebaseStep::Homebase {
public:
    bool IsHomebaseScreen(const BaseScreen& screen) const override { return screen.As<LedScreen>(); }
    // Joins no events, so the tests call OnWidgetLoaded, OnWidgetUnloaded and OnShareButtonTouch
    // themselves.
    void JoinEvents(FTUETutorialHomebaseStep&) const override {}
    bool HasProgress() const override { return progress; }
    void CleanModel() const override { ++cleanings; }
    bool CanPlaceItem(const FTUETutorialHomebaseStepConfig&) const override { return canPlace; }
    // Keeps the last state asked for, in the order close button, top panel, share; the tests read
    // the array by that order.
    void SetButtons(BaseScreen&, bool closeWidget, bool topPanel, bool share) const override {
        buttons = {closeWidget, topPanel, share};
    }
    void DisableAllSlot(BaseScreen&) const override { slotsEnabled = false; }
    void EnableAllSlots(BaseScreen&) const override { slotsEnabled = true; }
    void HideUI(BaseScreen&) const override { hidden = true; }
    // Answers the same node whatever the target, and null until a test sets one.
    Node* GetPointerTarget(const BaseScreen&, Target) const override { return target; }

    /// What the hand points at in the homebase.
    Node* target = nullptr;
    bool progress = false;
    bool canPlace = true;
    mutable int cleanings = 0;
    mutable std::array<bool, 3> buttons{true, true, true};
    mutable bool slotsEnabled = true;
    mutable bool hidden = false;
};

// The message counts in the config are running totals, 1 to 5, so each stage has one message:
// before the homebase, on its screen, in the widget, after the widget and after the share. Like
// the map's fixture, it swaps a fake into a static pointer and restores it.
class HomebaseStepTest : public LedFeatureTest {
protected:
    HomebaseStepTest()
        : LedFeatureTest(R"({"$type": "FTUETutorialHomebaseStepConfig", "name": "Led",
                              "typeName": "FTUETutorialHomebaseStep", "preHomebaseNarratorSteps": 1,
                              "postScreenLoadedNarratorSteps": 2, "postWidgetLoadedNarratorSteps": 3,
                              "pretShareScreenNarratorSteps": 4, "narratorSteps": 5, "initCityCoinsGrant": 50,
                              "slotIdToHighligth": "Garden", "itemToSelect": "Hedge",
                              "narratorOptions": [{"narratorName": "rowan"}]})"),
          m_shipped(std::exchange(FTUETutorialHomebaseStep::homebase, &home)) {}
    ~HomebaseStepTest() override { FTUETutorialHomebaseStep::homebase = m_shipped; }

    static double Coins() { return ResourceManager::instance().GetResourceAmount("CityCoin"); }

    FakeHomebase home;

    /// The homebase's own side, which the game sets.
    const FTUETutorialHomebaseStep::Homebase* m_shipped;
};

TEST_F(HomebaseStepTest, OpeningTheHomebaseKeepsWhatThePlayerHasAndMakesUpTheCoins) {
    struct Case {
        bool progress;
        double held;
        int cleanings;
        double coins;
    };
    // The grant of 50 fills up and is not added on top: 0 becomes 50, and 20 becomes 50, not 70.
    // With progress, nothing is cleaned and the 80 coins, already above the grant, stay 80.
    for (const Case& c : {Case{false, 0, 1, 50}, Case{false, 20, 1, 50}, Case{true, 80, 0, 80}}) {
        SCOPED_TRACE(testing::Message() << "holding " << c.held << (c.progress ? " with" : " without") << " progress");
        // Clears the count and the flags of the case before. Assigning keeps the object's address,
        // so the step's static pointer still holds.
        home = {};
        home.progress = c.progress;
        // An empty save each time, so that neither coins nor a finished step carry over from one
        // case to the next.
        Launch([] { StoredSave::Write("{}"); });
        game().Wait(1);
        ResourceManager::instance().ModifyResourceAmount("CityCoin", c.held);
        // The checks follow with no wait, so the cleaning and the grant must happen within the
        // event itself.
        ViewManager::screenLoadedEvent(MakeScreen());
        EXPECT_EQ(home.cleanings, c.cleanings);
        EXPECT_EQ(Coins(), c.coins);
        Quit();
    }
}

TEST_F(HomebaseStepTest, LeadsFromTheSlotThroughTheWidgetToTheShareAndGivesTheButtonsBack) {
    Launch();
    game().Wait(1);
    auto* step = GetStep<FTUETutorialHomebaseStep>();
    ASSERT_NE(step, nullptr);
    Dismiss();
    EXPECT_FALSE(IsSpeaking());

    ViewManager::screenLoadedEvent(MakeScreen());
    game().Wait(1);
    // All three are off while the player is led to the slot, so that nothing there leads away from
    // it.
    EXPECT_EQ(home.buttons, (std::array{false, false, false}));
    Dismiss();
    step->OnWidgetLoaded();
    game().Wait(1);
    EXPECT_FALSE(home.slotsEnabled);
    Dismiss();
    step->OnWidgetUnloaded();
    game().Wait(1);
    EXPECT_EQ(home.buttons, (std::array{false, false, true})) << "only the share button is offered";
    Dismiss();
    EXPECT_FALSE(IsSpeaking()) << "the last message follows the share";
    step->OnShareButtonTouch();
    game().Wait(1);
    Dismiss();

    EXPECT_TRUE(IsStepFinished());
    EXPECT_EQ(home.buttons, (std::array{true, true, true}));
    EXPECT_TRUE(home.slotsEnabled);
    EXPECT_TRUE(home.hidden);
}

TEST_F(HomebaseStepTest, TheHandPointsDownAtTheSlotAndTheWidgetHoweverItCameAndUpAtTheShare) {
    Launch();
    game().Wait(1);
    auto* step = GetStep<FTUETutorialHomebaseStep>();
    ASSERT_NE(step, nullptr);
    Dismiss();
    // Set before the screen loads, since the fake answers null until then and the hand would have
    // nothing to stand on.
    home.target = &Node::Create("Garden", &Scene::Current().root());
    LedScreen& screen = MakeScreen();
    ViewManager::screenLoadedEvent(screen);
    game().Wait(1);
    TutorialUIPointer* hand = step->navPointer();
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->node().parent(), home.target);
    // Turned up, as a hand that pointed at the bar's button from below comes.
    hand->SetPointingUp(true);
    game().Wait(1);
    // The same screen is announced again to have the step place its hand anew, this time starting
    // from one that is turned up.
    ViewManager::screenLoadedEvent(screen);
    game().Wait(1);
    EXPECT_FALSE(PointsUp(*hand)) << "the slot";
    hand->SetPointingUp(true);
    game().Wait(1);
    Dismiss();
    step->OnWidgetLoaded();
    game().Wait(1);
    EXPECT_FALSE(PointsUp(*hand)) << "the widget";
    Dismiss();
    step->OnWidgetUnloaded();
    // Here the hand comes from the widget pointing down, so the step itself has to turn it up.
    game().Wait(1);
    EXPECT_TRUE(PointsUp(*hand)) << "the share button";
    log.TakeWarnings();
}

TEST_F(HomebaseStepTest, AnItemThatCannotBeBoughtLeavesTheWayOutOpen) {
    home.canPlace = false;
    Launch();
    game().Wait(1);
    auto* step = GetStep<FTUETutorialHomebaseStep>();
    ASSERT_NE(step, nullptr);
    Dismiss();
    ViewManager::screenLoadedEvent(MakeScreen());
    game().Wait(1);
    Dismiss();
    step->OnWidgetLoaded();
    // Index 0 is the close button, which the step keeps off on loading the screen when the item
    // can be placed. A player who cannot pay must be able to leave the widget.
    EXPECT_TRUE(home.buttons[0]) << "the widget's close button";
}

TEST_F(HomebaseStepTest, LeavingAScreenCountsOneMessage) {
    Launch();
    game().Wait(1);
    auto* step = GetStep<FTUETutorialHomebaseStep>();
    ASSERT_NE(step, nullptr);
    // No screen was loaded and the first message was not dismissed, so the count of 1 comes from
    // this event alone.
    ViewManager::activeScreenUnloadedEvent();
    EXPECT_EQ(step->narratorStepsCompleted(), 1);
}

// What the homebase tells the step

/// "Lawn" opens by itself with its free "Daisy"; "Gate" waits for level 50.
class HomebaseSideTest : public HomebaseStepTest {
protected:
    // Tests the shipped homebase side against real slots instead of the fake. "Lawn" has no
    // condition and "Daisy" no price; "Bench" costs 30 CityCoin, "Gate" 20 Premium and its "Bell"
    // 5 CityCoin. The reward sets are keyed by the names of the slots' shop items, so those names
    // must match.
    HomebaseSideTest() {
        SetConfig("HomebaseConfig", R"({"slots": [
          {"slotId": "Lawn", "slotShopItemConfig": {"$type": "RewardShopItemConfig", "name": "BuyLawn",
             "category": "Hidden", "resourceCostName": "Premium", "resourceCostAmount": 10},
           "items": [
             {"itemId": "Daisy"},
             {"itemId": "Bench", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "BuyBench",
                "category": "Hidden", "resourceCostName": "CityCoin", "resourceCostAmount": 30}}]},
          {"slotId": "Gate", "prereqs": [{"$type": "PrestigeLevelPrerequisite", "prestigeLevel": 50}],
           "slotShopItemConfig": {"$type": "RewardShopItemConfig", "name": "BuyGate", "category": "Hidden",
             "resourceCostName": "Premium", "resourceCostAmount": 20},
           "items": [{"itemId": "Bell", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "BuyBell",
                "category": "Hidden", "resourceCostName": "CityCoin", "resourceCostAmount": 5}}]}]})");
        PatchConfig("RewardsConfig", R"({"rewardSets": {
          "BuyLawn": [{"$type": "HomebaseSlotReward", "slotId": "Lawn", "freeItems": ["Daisy"]}],
          "BuyGate": [{"$type": "HomebaseSlotReward", "slotId": "Gate", "freeItems": ["Bell"]}]}})");
        // The base constructor has just put the fake in; this puts the shipped side back before
        // any launch.
        FTUETutorialHomebaseStep::homebase = m_shipped;
    }

    const FTUETutorialHomebaseStep::Homebase& side() const { return *m_shipped; }
    static HomebaseManager& manager() { return HomebaseManager::instance(); }
};

TEST_F(HomebaseSideTest, OnlyWhatTheConditionsHandOutIsNoProgress) {
    const std::vector<std::pair<const char*, Action>> cases = {
        {"the free item of a slot that opened by itself", [] {}},
        {"a decoration bought", [] { manager().AddItemModel("Bench"); }},
        {"a slot bought before its level", [] { manager().AddSlotModel("Gate"); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        Launch([] { StoredSave::Write("{}"); });
        ASSERT_TRUE(manager().CheckSlotPrerequisites("Lawn"));
        make();
        // Compares the pointers, not the text: both come from the same entry for the first case
        // alone, so that case expects no progress and the others do.
        EXPECT_EQ(side().HasProgress(), what != cases.front().first);
        Quit();
    }
}

TEST_F(HomebaseSideTest, CleaningGivesBackWhatTheConditionsHandOutAndTheSlotsShineAgain) {
    Launch();
    manager().CheckSlotPrerequisites("Lawn");
    // Marks the slot as seen, so that the check after the cleaning shows the mark being taken
    // away.
    manager().SetSlotFirstClicked("Lawn", true);
    side().CleanModel();
    EXPECT_EQ(manager().GetItemPlacedOnSlot("Lawn"), "Daisy");
    EXPECT_FALSE(manager().SlotWasClicked("Lawn"));
    // A new game is below level 50, so the cleaning must not hand out this slot.
    EXPECT_FALSE(manager().IsSlotOwned("Gate"));
}

TEST_F(HomebaseSideTest, TheItemCanBePlacedWhenWhatItAndItsSlotCostIsThere) {
    struct Case {
        const char* slot;
        const char* item;
        double coins;
        double premium;
        bool canPlace;
    };
    // The price is met exactly at 30 coins and missed at 29. "Bell" needs both its own 5 coins and
    // the 20 Premium of its slot, which is not owned yet. An item that the slot does not list
    // cannot be placed, whatever the player holds.
    for (const Case& c : {Case{"Lawn", "Bench", 30, 0, true}, Case{"Lawn", "Bench", 29, 0, false},
                          Case{"Lawn", "Daisy", 0, 0, true}, Case{"Gate", "Bell", 5, 0, false},
                          Case{"Gate", "Bell", 5, 20, true}, Case{"Lawn", "Nothing", 100, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.slot << " " << c.item << " " << c.coins << " " << c.premium);
        Launch([] { StoredSave::Write("{}"); });
        manager().CheckSlotPrerequisites("Lawn");
        ResourceManager& resources = ResourceManager::instance();
        // The call adds to what is held, so the difference is passed: with 10 held and 30 wanted
        // it adds 20, and a surplus gives a negative change.
        resources.ModifyResourceAmount("CityCoin", c.coins - resources.GetResourceAmount("CityCoin"));
        resources.ModifyResourceAmount("Premium", c.premium - resources.GetResourceAmount("Premium"));
        FTUETutorialHomebaseStepConfig config;
        config.slotIdToHighligth = c.slot;
        config.itemToSelect = c.item;
        EXPECT_EQ(side().CanPlaceItem(config), c.canPlace);
        Quit();
    }
}

} // namespace

DESCRIBE(LedScreen, BaseScreen);
