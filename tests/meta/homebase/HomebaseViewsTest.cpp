#include "engine/motion/Animator.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpriteEffects.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/homebase/views/HomebaseCell.h"
#include "meta/homebase/views/HomebaseHorizontalScroll.h"
#include "meta/homebase/views/HomebaseItem.h"
#include "meta/homebase/views/HomebaseNavigationButton.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "meta/homebase/views/HomebaseSlot.h"
#include "meta/homebase/views/HomebaseTopPanel.h"
#include "meta/homebase/views/HomebaseWidget.h"
#include "platform/DataFolder.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/views/AmountCells.h"
#include "state/resources/ResourceManager.h"
#include "support/GameTest.h"
#include "tutorials/first_time/steps/FTUETutorialHomebaseStep.h"
#include "ui/core/ViewManager.h"
#include "ui/menus/MoreScreen.h"
#include "ui/navigation/NavigationBar.h"

namespace {

using testing::ElementsAre;

/// Three slots: the garden opens by itself with its hedge and has more items than its list shows at once, the keep
/// waits for town 5 or gems, the pond opens by itself with nothing on it and has three items, as most slots have.
constexpr const char* HOMEBASE = R"({
    "slots": [
        {"slotId": "Garden",
         "slotShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Slot_Garden", "resourceCostName": "Premium", "resourceCostAmount": 10},
         "items": [
            {"itemId": "Hedge", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Item_Hedge", "resourceCostName": "CityCoin", "resourceCostAmount": 5}},
            {"itemId": "Rose", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Item_Rose", "resourceCostName": "CityCoin", "resourceCostAmount": 50}},
            {"itemId": "Arch", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Item_Arch", "resourceCostName": "CityCoin", "resourceCostAmount": 500}},
            {"itemId": "Bench", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Item_Bench", "resourceCostName": "CityCoin", "resourceCostAmount": 5}},
            {"itemId": "Lamp", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Item_Lamp", "resourceCostName": "CityCoin", "resourceCostAmount": 5}},
            {"itemId": "Well", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Item_Well", "resourceCostName": "CityCoin", "resourceCostAmount": 5}}]},
        {"slotId": "Keep", "prereqs": [{"$type": "PrestigeLevelPrerequisite", "prestigeLevel": 5}],
         "slotShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Slot_Keep", "resourceCostName": "Premium", "resourceCostAmount": 100},
         "items": [
            {"itemId": "Flag", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Item_Flag", "resourceCostName": "CityCoin", "resourceCostAmount": 5}},
            {"itemId": "Bell", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Item_Bell", "resourceCostName": "CityCoin", "resourceCostAmount": 20}}]},
        {"slotId": "Pond",
         "slotShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Slot_Pond", "resourceCostName": "Premium", "resourceCostAmount": 10},
         "items": [
            {"itemId": "Duck", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Item_Duck", "resourceCostName": "CityCoin", "resourceCostAmount": 5}},
            {"itemId": "Reed", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Item_Reed", "resourceCostName": "CityCoin", "resourceCostAmount": 5}},
            {"itemId": "Lily", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "Item_Lily", "resourceCostName": "CityCoin", "resourceCostAmount": 5}}]}]})";

constexpr const char* REWARD_SETS = R"({"rewardSets": {
    "Slot_Garden": [{"$type": "HomebaseSlotReward", "slotId": "Garden", "freeItems": ["Hedge"]}],
    "Slot_Keep": [{"$type": "HomebaseSlotReward", "slotId": "Keep", "freeItems": ["Flag"]}],
    "Slot_Pond": [{"$type": "HomebaseSlotReward", "slotId": "Pond", "freeItems": []}],
    "Item_Hedge": [{"$type": "HomebaseItemReward", "itemId": "Hedge"}],
    "Item_Rose": [{"$type": "HomebaseItemReward", "itemId": "Rose"}],
    "Item_Arch": [{"$type": "HomebaseItemReward", "itemId": "Arch"}],
    "Item_Bench": [{"$type": "HomebaseItemReward", "itemId": "Bench"}],
    "Item_Lamp": [{"$type": "HomebaseItemReward", "itemId": "Lamp"}],
    "Item_Well": [{"$type": "HomebaseItemReward", "itemId": "Well"}],
    "Item_Flag": [{"$type": "HomebaseItemReward", "itemId": "Flag"}],
    "Item_Bell": [{"$type": "HomebaseItemReward", "itemId": "Bell"}],
    "Item_Duck": [{"$type": "HomebaseItemReward", "itemId": "Duck"}],
    "Item_Reed": [{"$type": "HomebaseItemReward", "itemId": "Reed"}],
    "Item_Lily": [{"$type": "HomebaseItemReward", "itemId": "Lily"}]}})";

/// A decoration of one flat colour, which bounces and shines.
std::string ItemView(const std::string& color) {
    return R"({ "size": [200, 200], "Image": { "solid": true, "color": ")" + color + R"(" },
        "ShineEffect": { "enabled": false },
        "Animator": { "controller": { "states": { "Idle": {}, "Bounce": { "length": 0.4, "next": "Idle",
            "tracks": { "scale": [[0, [1, 1]], [0.2, [1.2, 1.2]], [0.4, [1, 1]]] } } } } },
        "HomebaseItem": { "animator": "#", "shinyElements": ["#"] } })";
}

constexpr uint32_t HEDGE_COLOR = 0xff00ff;

struct HomebaseViewsTest : GameTest {
    HomebaseViewsTest() {
        SetConfig("HomebaseConfig", HOMEBASE);
        PatchConfig("RewardsConfig", REWARD_SETS);
        // The expedition's daily dialog would stand in front of the homebase.
        PatchConfig("ExpeditionConfig", R"({"prereqs": [{"$type": "DisabledPrerequisite"}]})");
        AddCityCoin();
        // The item views are found by key, through the table of templates.
        std::string keys = ReadWholeFile(ProgramFolder() / "assets" / "Prefabs.csv").value_or("");
        for (const char* item :
             {"Hedge", "Rose", "Arch", "Bench", "Lamp", "Well", "Flag", "Bell", "Duck", "Reed", "Lily"}) {
            const std::string name = std::string(item) + "_prefab";
            files["views/" + name + ".json"] = ItemView(name == "Hedge_prefab" ? "#ff00ff" : "#20a0ff");
            keys += "\n" + name + "," + name;
        }
        files["Prefabs.csv"] = keys + "\n";
    }

    /// The homebase's coin, unless the shipped resources have it already.
    void AddCityCoin() {
        PatchConfig("ResourcesConfig", "{}");
        Json resources = Json::Parse(files["data/config/ResourcesConfig.json"]);
        Json& list = *resources.Find("resources");
        for (const Json& resource : list.items())
            if (resource["name"].StringOr() == HomebaseTopPanel::CITY_COIN)
                return;
        list.items().push_back(Json::Parse(R"({"name": "CityCoin"})"));
        files["data/config/ResourcesConfig.json"] = resources.Dump();
    }

    void Open() {
        ViewManager::instance().LoadScreen<HomebaseScreen>(
            [](BaseScreen& screen) { static_cast<HomebaseScreen&>(screen).Refresh(); });
        ASSERT_TRUE(
            game().WaitUntil([] { return dynamic_cast<HomebaseScreen*>(ViewManager::instance().activeScreen()); }));
        game().Wait(1);
    }

    static HomebaseManager& manager() { return HomebaseManager::instance(); }
    static HomebaseScreen& screen() { return *dynamic_cast<HomebaseScreen*>(ViewManager::instance().activeScreen()); }
    static HomebaseWidget& widget() { return *screen().homebaseWidget; }
    static HomebaseSlot& slot(const std::string& slotId) {
        for (HomebaseSlot* view : screen().slotsContainer->GetComponentsInChildren<HomebaseSlot>())
            if (view->slotId == slotId)
                return *view;
        throw std::runtime_error("no slot view " + slotId);
    }
    /// The name of the item view that the slot shows, or "" when it shows none.
    static std::string Shown(const std::string& slotId) {
        std::string shown;
        for (const Node* view : slot(slotId).prefabItemContainer->children())
            if (view && view->activeSelf())
                shown += view->name();
        return shown;
    }
    static ShineEffect* Shine(const std::string& slotId, const std::string& itemId) {
        for (const Node* view : slot(slotId).prefabItemContainer->children())
            if (view && view->name() == itemId)
                return view->GetComponent<ShineEffect>();
        return nullptr;
    }
    static bool Shines(const std::string& slotId, const std::string& itemId) {
        return Shine(slotId, itemId)->enabled();
    }
    static bool Bounces(const std::string& slotId, const std::string& itemId) {
        for (const Node* view : slot(slotId).prefabItemContainer->children())
            if (view && view->name() == itemId)
                return view->GetComponent<Animator>()->IsInState(HomebaseItem::BOUNCE_STATE);
        return false;
    }
    static HomebaseCell& Cell(const std::string& itemId) {
        return *widget().homebaseWidgetLayout->GetHomebaseCell(itemId);
    }
    static std::vector<std::string> CellOrder() {
        std::vector<std::string> order;
        for (HomebaseCell* cell : widget().homebaseWidgetLayout->GetCells())
            order.push_back(cell->data->cellName);
        return order;
    }
    static double PriceOnUnlockButton() {
        const auto& cost = widget().buttonAmountCell->resourceCost();
        return cost ? cost->amount : -1;
    }
    void TapSlot(const std::string& slotId) {
        game().Tap("Slots/" + slotId);
        game().Wait(1);
    }
    void TapCell(const std::string& itemId) { game().TapAt(Cell(itemId).node().worldBounds().center()); }
    static void SetCoins(double amount) {
        ResourceManager& resources = ResourceManager::instance();
        resources.ModifyResourceAmount(HomebaseTopPanel::CITY_COIN,
                                       amount - resources.GetResourceAmount(HomebaseTopPanel::CITY_COIN));
    }
};

TEST_F(HomebaseViewsTest, ASlotShowsItsFreeItemUntilOwnedAndItsItemShinesOnlyOnceOwnedAndBeforeItsFirstTap) {
    Launch();
    Open();
    // The keep waits for town 5: it previews its free flag, which cannot shine yet.
    EXPECT_EQ(Shown("Keep"), "Flag");
    EXPECT_FALSE(Shines("Keep", "Flag"));
    // The garden opened by itself with its hedge, which shines until the garden is tapped.
    EXPECT_EQ(Shown("Garden"), "Hedge");
    EXPECT_TRUE(Shines("Garden", "Hedge"));

    manager().AddSlotModel("Keep", {"Flag"});
    EXPECT_EQ(Shown("Keep"), "Flag");
    EXPECT_TRUE(Shines("Keep", "Flag"));

    TapSlot("Keep");
    screen().CloseWidget();
    game().Wait(1);
    EXPECT_TRUE(manager().SlotWasClicked("Keep"));
    EXPECT_FALSE(Shines("Keep", "Flag"));
    EXPECT_TRUE(Shines("Garden", "Hedge"));
}

TEST_F(HomebaseViewsTest, APreviewOnAnEmptySlotShowsWithoutABounceTheNextOnesBounceAndClosingUndoesThem) {
    Launch();
    Open();
    ASSERT_EQ(manager().GetItemPlacedOnSlot("Pond"), "null");
    EXPECT_EQ(Shown("Pond"), "");

    TapSlot("Pond");
    EXPECT_EQ(widget().currentItemId, "null");
    TapCell("Duck");
    EXPECT_EQ(Shown("Pond"), "Duck");
    EXPECT_FALSE(Bounces("Pond", "Duck"));
    TapCell("Reed");
    EXPECT_EQ(Shown("Pond"), "Reed");
    EXPECT_TRUE(Bounces("Pond", "Reed"));
    TapCell("Duck");
    EXPECT_TRUE(Bounces("Pond", "Duck"));

    // A preview saves nothing.
    EXPECT_EQ(manager().GetItemPlacedOnSlot("Pond"), "null");
    game().Tap("Widget/CloseButton");
    game().Wait(1);
    EXPECT_EQ(Shown("Pond"), "");
}

TEST_F(HomebaseViewsTest, WhileTheWidgetIsOpenAnotherSlotReopensItAndTheBareBackgroundClosesIt) {
    Launch();
    Open();
    TapSlot("Garden");
    ASSERT_EQ(widget().currentSlotId, "Garden");
    TapSlot("Pond");
    EXPECT_EQ(widget().currentSlotId, "Pond");
    EXPECT_TRUE(widget().node().activeSelf());
    EXPECT_FALSE(screen().share->node().activeInHierarchy()) << "the camera is not drawn under the widget";

    // Beside the slots, the background still catches the tap that closes the widget.
    const Rect background = screen().background->worldBounds();
    const Rect pond = slot("Pond").node().worldBounds();
    game().TapAt({background.x + 20, pond.center().y});
    game().Wait(1);
    EXPECT_FALSE(screen().clickBackGround->activeSelf());
    EXPECT_TRUE(screen().share->node().activeInHierarchy());
}

TEST_F(HomebaseViewsTest, TheWidgetOfASlotNotOwnedIsLockedAndOffersTheSlotAtItsPrice) {
    Launch();
    Open();
    TapSlot("Keep");
    EXPECT_TRUE(widget().widgetLocked());
    EXPECT_TRUE(widget().lockContainer->activeSelf());
    EXPECT_TRUE(widget().unlockButton->activeSelf());
    EXPECT_FALSE(widget().selectButton->activeSelf());
    EXPECT_EQ(PriceOnUnlockButton(), 100);
    EXPECT_EQ(widget().lockReachText->text, "Opens by itself in town 5");
    for (const std::string item : {"Flag", "Bell"}) {
        EXPECT_FALSE(Cell(item).footer->activeSelf()) << item;
        EXPECT_EQ(Cell(item).select->GetComponent<Image>()->color, widget().selectLockedColor) << item;
    }

    // Bought with gems, the slot refills the widget in place: unlocked, with its free item placed and selected.
    ResourceManager::instance().ModifyResourceAmount("Premium", 1000);
    game().Tap("Widget/UnlockButton");
    game().Wait(1);
    game().Tap("AcceptButton");
    game().Wait(1);
    EXPECT_TRUE(manager().IsSlotOwned("Keep"));
    EXPECT_FALSE(widget().widgetLocked());
    EXPECT_FALSE(widget().lockContainer->activeSelf());
    EXPECT_EQ(widget().currentItemId, "Flag");
    EXPECT_FALSE(widget().unlockButton->activeSelf());
    EXPECT_FALSE(widget().selectButton->activeSelf());
    EXPECT_TRUE(Cell("Bell").footer->activeSelf());
}

TEST_F(HomebaseViewsTest, AnOwnedSlotSelectsItsPlacedItemAndOffersToBuyOrPlaceTheOthers) {
    Launch();
    Open();
    manager().AddItemModel("Arch");
    SetCoins(10);
    TapSlot("Garden");

    // Owned items first; the one placed is selected and needs no button.
    EXPECT_THAT(CellOrder(), ElementsAre("Hedge", "Arch", "Rose", "Bench", "Lamp", "Well"));
    EXPECT_EQ(widget().currentItemId, "Hedge");
    EXPECT_TRUE(Cell("Hedge").select->activeSelf());
    EXPECT_TRUE(Cell("Hedge").checkmark->activeSelf());
    EXPECT_FALSE(Cell("Hedge").itemPurchasedFxContainer->activeSelf()) << "placed says owned: one mark, not two";
    EXPECT_FALSE(widget().unlockButton->activeSelf());
    EXPECT_FALSE(widget().selectButton->activeSelf());
    // Shading reads the coins: the rose costs more than the player holds; owned items are never grey.
    EXPECT_TRUE(Cell("Rose").grayFxCell->enabled());
    EXPECT_FALSE(Cell("Arch").grayFxCell->enabled());
    EXPECT_TRUE(Cell("Arch").itemPurchasedFxContainer->activeSelf());
    EXPECT_FALSE(Cell("Arch").checkmark->activeSelf());

    TapCell("Rose");
    EXPECT_TRUE(widget().unlockButton->activeSelf());
    EXPECT_EQ(PriceOnUnlockButton(), 50);
    TapCell("Arch");
    EXPECT_FALSE(widget().unlockButton->activeSelf());
    EXPECT_TRUE(widget().selectButton->activeSelf());

    // Placing the owned arch saves it and closes the widget.
    game().Tap("Widget/SelectButton");
    game().Wait(1);
    EXPECT_EQ(manager().GetItemPlacedOnSlot("Garden"), "Arch");
    EXPECT_EQ(Shown("Garden"), "Arch");
    EXPECT_FALSE(screen().clickBackGround->activeSelf());
}

/// The widget in either orientation.
struct HomebaseWidgetLayoutTest : HomebaseViewsTest, testing::WithParamInterface<Platform> {};

// The widget is as tall as what it shows, in its frame's margin: under the list of the placed item there is nothing,
// and the button that a tapped item brings adds its row below the list, which stays where it was under the finger.
TEST_P(HomebaseWidgetLayoutTest, TheWidgetEndsBelowWhatItShowsAndKeepsItsListInPlace) {
    options.game.platform = GetParam();
    Launch();
    Open();
    manager().AddItemModel("Arch");
    const auto spareBelow = [](const Node& lowest) { return lowest.worldBounds().y - widget().node().worldBounds().y; };
    const Node& list = widget().scrollBackgrond->node();

    TapSlot("Garden");
    ASSERT_FALSE(widget().selectButton->activeSelf());
    EXPECT_LT(spareBelow(list), 60);
    const Rect listAtFirst = list.worldBounds();

    widget().SelectItemCell("Arch");
    game().Step();
    ASSERT_TRUE(widget().selectButton->activeSelf());
    EXPECT_GE(spareBelow(*widget().selectButton), 0);
    EXPECT_LT(spareBelow(*widget().selectButton), 60);
    EXPECT_EQ(list.worldBounds(), listAtFirst);

    // A slot not owned shows its lock and its price below the list, the lower of them in the frame's margin.
    TapSlot("Keep");
    ASSERT_TRUE(widget().lockContainer->activeSelf());
    float lowest = list.worldBounds().y;
    for (const Node* part : {widget().lockContainer.get(), widget().unlockButton.get()}) {
        EXPECT_LE(part->worldBounds().max().y, list.worldBounds().y) << part->name();
        lowest = std::min(lowest, part->worldBounds().y);
    }
    EXPECT_GE(lowest - widget().node().worldBounds().y, 0);
    EXPECT_LT(lowest - widget().node().worldBounds().y, 60);
}

INSTANTIATE_TEST_SUITE_P(, HomebaseWidgetLayoutTest, testing::Values(Platform::Android, Platform::Web),
                         [](const auto& info) { return info.param == Platform::Web ? "Landscape" : "Portrait"; });

TEST_F(HomebaseViewsTest, TheListScrollsToTheFirstCellOneStepBeforeItsStartAndToEveryOtherCellThatManySteps) {
    Launch();
    Open();
    TapSlot("Garden");
    HomebaseHorizontalScroll& scroll = *widget().homebaseHorizontalScroll;
    ASSERT_EQ(scroll.elementsOnScroll, 6);
    for (const auto& [cell, target] : {std::pair(1, -1.0f / 6), std::pair(2, 2.0f / 6), std::pair(6, 1.0f)}) {
        scroll.GoToCell(cell);
        EXPECT_FLOAT_EQ(scroll.targetPosition, target) << cell;
    }
    scroll.GoToCell(3);
    game().Wait(1.5f);
    EXPECT_FLOAT_EQ(scroll.scrollRect->normalizedPosition().x, 0.5f);

    // The step stays that of the first list, also for a slot with another number of items.
    screen().CloseWidget();
    TapSlot("Keep");
    EXPECT_EQ(scroll.elementsOnScroll, 6);
    scroll.GoToCell(2);
    EXPECT_FLOAT_EQ(scroll.targetPosition, 2.0f / 6);
}

// The landscape screen is low: the homebase stands at full size there, as the board does, and a drag shows what lies
// below the first rows. The widget comes in on the right, beside the slots, and the slot that opened it stays in view,
// as do the three items of a slot such as the pond, side by side in its list.
TEST_F(HomebaseViewsTest, InLandscapeTheSlotsStandAtFullSizeAndEachOpensItsWidgetInViewBesideIt) {
    options.game.platform = Platform::Web;
    Launch();
    Open();
    const Rect screenRect = Scene::Current().root().worldBounds();
    const float topPanel = screen().homebaseTopPanel->node().worldBounds().y;
    EXPECT_NEAR(slot("Garden").node().worldBounds().height, slot("Garden").node().size().y, 1);
    // It opens with every slot drawn whole between the bars.
    const Node* shelf = ViewManager::instance().GetNavigationBar()->node().FindDescendant("Shelf");
    ASSERT_TRUE(shelf);
    for (const char* slotId : {"Tower", "Keep", "Banner", "Garden", "Fountain", "Statue", "Stall", "Pond"}) {
        const Rect shown = DrawList::VisibleBounds(slot(slotId).node());
        ASSERT_FALSE(shown.empty()) << slotId;
        EXPECT_GE(shown.y, shelf->worldBounds().max().y) << slotId;
        EXPECT_LE(shown.max().y, topPanel) << slotId;
    }

    const auto opensInView = [&](const char* slotId) {
        TapSlot(slotId);
        ASSERT_EQ(widget().currentSlotId, slotId);
        const Rect shown = slot(slotId).node().worldBounds();
        EXPECT_FALSE(shown.Overlaps(widget().node().worldBounds())) << slotId;
        EXPECT_GE(shown.y, screenRect.y) << slotId;
        EXPECT_LE(shown.max().y, topPanel) << slotId;
        // A list of up to three items shows them all whole.
        const Rect list = widget().scrollBackgrond->node().worldBounds();
        const std::vector<HomebaseCell*> cells = widget().homebaseWidgetLayout->GetCells();
        if (cells.size() <= 3)
            for (const HomebaseCell* cell : cells)
                EXPECT_EQ(cell->node().worldBounds().Intersection(list), cell->node().worldBounds()) << slotId;
        screen().CloseWidget();
        game().Wait(1);
    };
    opensInView("Garden");
    const float pondBefore = slot("Pond").node().worldBounds().y;
    game().Drag("Background", {0, 500});
    EXPECT_NEAR(slot("Pond").node().worldBounds().y, pondBefore + 500, 40);
    opensInView("Pond");
    game().Drag("Background", {0, -900});
    opensInView("Keep");
}

TEST_F(HomebaseViewsTest, TheSeasonsShieldOpensTheSeasonsInfo) {
    Launch();
    Open();
    game().Tap("TopPanel/Plaque");
    game().Wait(1);
    EXPECT_TRUE(ViewManager::instance().IsActiveDialog("SoftWallInfoDialog"));
}

TEST_F(HomebaseViewsTest, TheTopPanelHidesItsSettingsButtonOnlyWhileTheSettingsShow) {
    Launch();
    Open();
    const Ref<Node> button = &screen().homebaseTopPanel->settingsButton->node();
    ASSERT_TRUE(button->activeSelf());
    // The settings replace the homebase; as they load, the panel still lives and has hidden its button.
    std::optional<bool> shownAsSettingsLoad;
    struct Listener : Tracked {
    } listener;
    listener.Listen(ViewManager::screenLoadedEvent, [&](BaseScreen& loaded) {
        if (dynamic_cast<MoreScreen*>(&loaded) && button)
            shownAsSettingsLoad = button->activeSelf();
    });
    game().Tap("TopPanel/SettingsButton");
    ASSERT_TRUE(game().WaitUntil([] { return dynamic_cast<MoreScreen*>(ViewManager::instance().activeScreen()); }));
    EXPECT_EQ(shownAsSettingsLoad, false);

    Open();
    Node& again = screen().homebaseTopPanel->settingsButton->node();
    EXPECT_TRUE(again.activeSelf());
    again.SetActive(false);
    ViewManager::activeScreenUnloadedEvent();
    EXPECT_TRUE(again.activeSelf());
}

TEST_F(HomebaseViewsTest, TheWidgetHearsTheTutorialOnceAnOpeningAndNoLongerOnceClosed) {
    Launch();
    Open();
    FTUETutorialHomebaseStepConfig config;
    config.itemToSelect = "Rose";

    TapSlot("Garden");
    const int joined = Connection::liveCount();
    // Filled again while open, as a bought slot refills it: still one listener.
    widget().PopulateItemsOnWidget("Garden");
    widget().PopulateItemsOnWidget("Garden");
    game().Wait(0.1f);
    EXPECT_EQ(Connection::liveCount(), joined);

    FTUETutorialHomebaseStep::ViewingHomebaseWidgetEvent(config);
    EXPECT_EQ(widget().currentItemId, "Rose");
    EXPECT_FALSE(Cell("Hedge").data->isSelectable);
    TapCell("Hedge");
    EXPECT_EQ(widget().currentItemId, "Rose");

    screen().CloseWidget();
    game().Wait(0.5f);
    config.itemToSelect = "Arch";
    FTUETutorialHomebaseStep::ViewingHomebaseWidgetEvent(config);
    EXPECT_EQ(widget().currentItemId, "Rose");
}

TEST_F(HomebaseViewsTest, APriceThatCannotBePaidIsGreyAndNotTappableUntilThePlayerHoldsIt) {
    Launch();
    Open();
    SetCoins(60);
    TapSlot("Garden");
    const auto payable = [] { return widget().unlockButton->GetComponent<Button>()->IsInteractable(); };
    // Item prices in the homebase's coins, on both sides of what the player holds.
    for (const auto& [item, canPay] : {std::pair{"Arch", false}, {"Rose", true}, {"Arch", false}}) {
        TapCell(item);
        ASSERT_TRUE(widget().unlockButton->activeSelf()) << item;
        EXPECT_EQ(payable(), canPay) << item;
    }
    // A tap on the grey price asks nothing and buys nothing.
    game().Tap("Widget/UnlockButton");
    game().Wait(1);
    EXPECT_EQ(ViewManager::instance().activeDialog(), nullptr);
    EXPECT_FALSE(manager().IsItemOwned("Arch"));
    // Coins that come while it shows make it payable.
    SetCoins(500);
    EXPECT_TRUE(payable());

    // A slot's price in gems, as the player's gems stand.
    ResourceManager& resources = ResourceManager::instance();
    resources.ModifyResourceAmount("Premium", -resources.GetResourceAmount("Premium"));
    TapSlot("Keep");
    EXPECT_FALSE(payable());
    resources.ModifyResourceAmount("Premium", 100);
    EXPECT_TRUE(payable());
}

TEST_F(HomebaseViewsTest, APurchaseThatCannotBeMadeGivesBackTheWayOutThatTheTutorialHid) {
    Launch();
    Open();
    SetCoins(10);
    TapSlot("Garden");
    widget().closeButton->SetActive(false);
    screen().clickBackGround->SetActive(false);

    TapCell("Arch");
    game().Tap("Widget/UnlockButton");
    game().Wait(1);
    EXPECT_FALSE(manager().IsItemOwned("Arch"));
    EXPECT_TRUE(widget().closeButton->activeSelf());
    EXPECT_TRUE(screen().clickBackGround->activeSelf());
}

TEST_F(HomebaseViewsTest, APurchaseThatCanBeMadeLeavesTheTutorialsButtonsAlone) {
    Launch();
    Open();
    SetCoins(100);
    TapSlot("Garden");
    widget().closeButton->SetActive(false);

    TapCell("Rose");
    game().Tap("Widget/UnlockButton");
    game().Wait(1);
    EXPECT_FALSE(widget().closeButton->activeSelf());
    game().Tap("AcceptButton");
    game().Wait(1);
    EXPECT_EQ(manager().GetItemPlacedOnSlot("Garden"), "Rose");
}

// The town's name banner lies across the lower edge of the square about the middle of the screen: the picture is
// lowered to hold it whole, its foot on the picture's last row, drawn as on the screen.
TEST_F(HomebaseViewsTest, TheSharedPictureHoldsTheTownsNameBannerWhole) {
    Launch();
    Open();
    game().Wait(1);
    const Rect banner = screen().logo->worldBounds();
    const Rect screenRect = Scene::Current().root().rect();
    ASSERT_LT(banner.y, screenRect.center().y - 540);
    ASSERT_GT(banner.max().y, screenRect.center().y - 540);
    const Bitmap picture = Bitmap::FromPng(ReadWholeFile(screen().CreateImageForSharing()).value_or(""));
    ASSERT_TRUE(picture);
    const Bitmap screenPicture = game().Picture();
    const float half = float(screenPicture.width()) / screenRect.width;
    const Vec2 corner{screenRect.center().x - 540, banner.y + 1080};
    for (const Vec2 spot :
         {Vec2{banner.center().x - 120, banner.y + 30}, Vec2{banner.center().x + 120, banner.y + 30}}) {
        const Color shared = picture.At(int(spot.x - corner.x), int(corner.y - spot.y));
        const Color shown = screenPicture.At(int(spot.x * half), int((screenRect.height - spot.y) * half));
        EXPECT_NEAR(shared.r, shown.r, 0.15f);
        EXPECT_NEAR(shared.g, shown.g, 0.15f);
        EXPECT_NEAR(shared.b, shown.b, 0.15f);
    }
}

TEST_F(HomebaseViewsTest, SharingWritesASquarePictureOfTheHomebaseAloneAndKeepsItsFirstSize) {
    Launch();
    Open();
    TapSlot("Garden"); // the widget lies over the picture's lower part, and must not be in it

    int taps = 0;
    struct Listener : Tracked {
    } listener;
    listener.Listen(HomebaseScreen::TapShareButtonEvent, [&] { ++taps; });
    const std::filesystem::path path = screen().CreateImageForSharing();
    EXPECT_EQ(taps, 1);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.filename(), "Thornkeep.png");
    EXPECT_EQ(path.parent_path(), Service<DataFolder>().path());
    const Bitmap picture = Bitmap::FromPng(ReadWholeFile(path).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.width(), 1080);
    EXPECT_EQ(picture.height(), 1080);

    // The picture is the square about the middle of the screen.
    const Rect screenRect = Scene::Current().root().rect();
    const Vec2 corner{screenRect.center().x - 540, screenRect.center().y + 540};
    const auto at = [&](Vec2 world) { return picture.At(int(world.x - corner.x), int(corner.y - world.y)); };
    const auto rgb = [](Color color) {
        return uint32_t(color.r * 255 + 0.5f) << 16 | uint32_t(color.g * 255 + 0.5f) << 8 |
               uint32_t(color.b * 255 + 0.5f);
    };
    EXPECT_EQ(rgb(at(Shine("Garden", "Hedge")->node().worldBounds().center())), HEDGE_COLOR);
    const Rect panel = widget().node().worldBounds();
    ASSERT_GT(panel.max().y, corner.y - 1080);
    const Vec2 underWidget{panel.center().x, (std::max(panel.y, corner.y - 1080) + panel.max().y) / 2};
    const Bitmap screenPicture = game().Picture();
    const float half = float(screenPicture.width()) / screenRect.width;
    EXPECT_NE(rgb(at(underWidget)),
              rgb(screenPicture.At(int(underWidget.x * half), int((screenRect.height - underWidget.y) * half))));

    screen().backgroundImage->SetSizeDelta({600, screen().backgroundImage->sizeDelta().y});
    screen().Share();
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(Bitmap::FromPng(ReadWholeFile(path).value_or("")).width(), 1080);
    const std::vector<Json> navigation = AnalyticsEvents("nav_actions");
    EXPECT_TRUE(std::ranges::any_of(navigation, [](const Json& event) {
        return event["origin"].StringOr() == "Homebase Screen" &&
               event["nav_element_name"].StringOr() == "Share Button" &&
               event["nav_element_content"].StringOr() == "clicked";
    }));
}

// In landscape the land goes on across the screen beside the homebase: the picture is the square of the homebase's
// own width about it, the screen's height, filled edge to edge with what the screen shows there. The town's name
// banner, which stands beside the square there, is in the picture as upright: in the middle of its width, its foot on
// the last row, its name drawn as on the screen; and the screen keeps it where it stood.
TEST_F(HomebaseViewsTest, InLandscapeTheSharedPictureIsTheFilledSquareAboutTheHomebase) {
    options.game.platform = Platform::Web;
    Launch();
    Open();
    game().Wait(1);
    Node& banner = *screen().logo;
    ASSERT_TRUE(banner.activeInHierarchy());
    const Rect bannerShown = banner.worldBounds();
    ASSERT_GT(bannerShown.max().x, screen().slotsContainer->worldBounds().center().x + 540) << "beside the square";
    Node& name = *banner.FindChild("LogoText");
    const Rect nameShown = name.worldBounds();
    const Bitmap nameAsShown = Renderer::Current().Capture(nameShown, 1, {HomebaseScreen::LOGO_LAYER});
    name.SetActive(false);
    const Bitmap ribbonAlone = Renderer::Current().Capture(nameShown, 1, {HomebaseScreen::LOGO_LAYER});
    name.SetActive(true);
    const Bitmap picture = Bitmap::FromPng(ReadWholeFile(screen().CreateImageForSharing()).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.width(), 1080);
    EXPECT_EQ(picture.height(), 1080);

    const Rect screenRect = Scene::Current().root().rect();
    const Rect slots = screen().slotsContainer->worldBounds();
    const Vec2 corner{slots.center().x - 540, screenRect.center().y + 540};
    const auto at = [&](Vec2 world) { return picture.At(int(world.x - corner.x), int(corner.y - world.y)); };
    const auto rgb = [](Color color) {
        return uint32_t(color.r * 255 + 0.5f) << 16 | uint32_t(color.g * 255 + 0.5f) << 8 |
               uint32_t(color.b * 255 + 0.5f);
    };
    EXPECT_EQ(rgb(at(Shine("Garden", "Hedge")->node().worldBounds().center())), HEDGE_COLOR);
    // Its edges show the land as the screen does, away from the bars and buttons that lie over it there.
    const Bitmap screenPicture = game().Picture();
    const float scale = float(screenPicture.width()) / screenRect.width;
    const float middle = screenRect.center().y;
    for (const Vec2 edge : {Vec2{corner.x + 4, middle}, Vec2{corner.x + 1076, middle}, Vec2{corner.x + 4, middle - 300},
                            Vec2{corner.x + 1076, middle - 300}}) {
        const Color shared = at(edge);
        const Color shown = screenPicture.At(int(edge.x * scale), int((screenRect.height - edge.y) * scale));
        EXPECT_NEAR(shared.r, shown.r, 0.15f) << edge.x << "," << edge.y;
        EXPECT_NEAR(shared.g, shown.g, 0.15f) << edge.x << "," << edge.y;
        EXPECT_NEAR(shared.b, shown.b, 0.15f) << edge.x << "," << edge.y;
    }

    EXPECT_EQ(banner.worldBounds(), bannerShown);
    const Vec2 laid{540 - bannerShown.width / 2 - (bannerShown.x - nameShown.x),
                    1080 - (nameShown.max().y - bannerShown.y)};
    const auto differs = [](Color a, Color b) {
        return std::abs(a.r - b.r) > 0.1f || std::abs(a.g - b.g) > 0.1f || std::abs(a.b - b.b) > 0.1f;
    };
    int glyphs = 0;
    int unlike = 0;
    for (int y = 0; y < nameAsShown.height(); ++y)
        for (int x = 0; x < nameAsShown.width(); ++x) {
            glyphs += differs(nameAsShown.At(x, y), ribbonAlone.At(x, y));
            unlike += differs(nameAsShown.At(x, y), picture.At(int(laid.x) + x, int(laid.y) + y));
        }
    const int pixels = nameAsShown.width() * nameAsShown.height();
    ASSERT_GT(glyphs, pixels / 20) << "the name is drawn over the ribbon";
    EXPECT_LT(unlike, pixels / 50) << "the name in the picture, at the foot of its middle";
}

} // namespace

namespace {

struct HomebaseNavigationButtonTest : GameTest {
    HomebaseNavigationButton* Button() {
        return game().scene().root().GetComponentInChildren<HomebaseNavigationButton>(Include::Inactive);
    }
};

TEST_F(HomebaseNavigationButtonTest, ADisablingConditionHidesTheButtonAndAnUnmetLevelLocksIt) {
    SetConfig("HomebaseConfig", R"({"prereqs": [{"$type": "DisabledPrerequisite", "disabled": true}], "slots": []})");
    Launch();
    ASSERT_TRUE(Button());
    EXPECT_FALSE(Button()->node().activeSelf());

    SetConfig("HomebaseConfig",
              R"({"prereqs": [{"$type": "PrestigeLevelPrerequisite", "prestigeLevel": 5}], "slots": []})");
    Launch();
    ASSERT_TRUE(Button());
    EXPECT_TRUE(Button()->node().activeSelf());
    EXPECT_FALSE(Button()->CanSelect());
    EXPECT_TRUE(Button()->disabledContainer->activeSelf());
    EXPECT_EQ(Button()->disabledText->text, "Town 5");

    SetConfig("HomebaseConfig", R"({"prereqs": [{"$type": "DisabledPrerequisite", "disabled": false}], "slots": []})");
    Launch();
    EXPECT_TRUE(Button()->node().activeSelf());
    EXPECT_TRUE(Button()->CanSelect());
    EXPECT_FALSE(Button()->disabledContainer->activeSelf());
}

} // namespace
