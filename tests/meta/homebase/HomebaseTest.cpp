/*
 * Drives HomebaseManager through a running game: what a player owns, how slots and items are
 * granted, priced, placed, refused and saved. The fixture lays down a homebase of two slots and
 * the matching reward sets, and every test then launches the game and works on the manager's
 * single instance. Grants reach the same model by several ways: a prerequisite check, a reward, a
 * direct call or a shop purchase. Most tests read the result back as one flat list of owned slots
 * and items, whose order counts. Configuration and stored saves must be in place before the launch
 * that is to read them.
 */
#include "meta/homebase/HomebaseManager.h"

#include "app/developer/DebugDialog.h"
#include "content/assets/PrefabManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Codec.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameModeRecord.h"
#include "progression/prestige/PrestigeLevelPrerequisite.h"
#include "shop/ShopManager.h"
#include "state/resources/ResourceManager.h"
#include "state/user/EventSaves.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

using namespace testing;

/// "Lawn" opens by itself and its reward brings "Daisy" and "Gnome"; "Gate" waits for level 50 and its shop item
/// pays something else first. "Bench" is listed under both, at different prices and levels.
constexpr const char* HOMEBASE = R"({"prereqs": [{"$type": "PrestigeLevelPrerequisite", "prestigeLevel": 1}],
  "slots": [
    {"slotId": "Lawn", "slotShopItemConfig": {"$type": "RewardShopItemConfig", "name": "BuyLawn", "category": "Hidden",
       "resourceCostName": "Premium", "resourceCostAmount": 10},
     "items": [
       {"itemId": "Daisy", "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "BuyDaisy",
          "category": "Hidden", "resourceCostName": "CityCoin", "resourceCostAmount": 30}},
       {"itemId": "Gnome"},
       {"itemId": "Bench", "prereqs": [{"$type": "PrestigeLevelPrerequisite", "prestigeLevel": 4}],
        "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "BuyBenchOnLawn", "category": "Hidden",
          "resourceCostName": "CityCoin", "resourceCostAmount": 50}}]},
    {"slotId": "Gate", "prereqs": [{"$type": "PrestigeLevelPrerequisite", "prestigeLevel": 50}],
     "slotShopItemConfig": {"$type": "RewardShopItemConfig", "name": "BuyGate", "category": "Hidden",
       "resourceCostName": "Premium", "resourceCostAmount": 20},
     "items": [
       {"itemId": "Bell"},
       {"itemId": "Bench", "prereqs": [{"$type": "PrestigeLevelPrerequisite", "prestigeLevel": 9}],
        "itemShopItemConfig": {"$type": "RewardShopItemConfig", "name": "BuyBenchAtGate", "category": "Hidden",
          "resourceCostName": "CityCoin", "resourceCostAmount": 70}}]}]})";

// Keyed by the names of the shop items above, which ties a purchase to what it grants. The order
// inside a set matters: "BuyLawn" starts with its slot reward, so "Lawn" has a slot reward and a
// free item, while "BuyGate" starts with a resource, so the same lookups for "Gate" find neither.
constexpr const char* REWARD_SETS = R"({"rewardSets": {
  "BuyLawn": [{"$type": "HomebaseSlotReward", "slotId": "Lawn", "freeItems": ["Daisy", "Gnome"]}],
  "BuyGate": [{"$type": "ResourceReward", "resourceName": "Points", "amount": 1},
              {"$type": "HomebaseSlotReward", "slotId": "Gate", "freeItems": ["Bell"]}],
  "BuyDaisy": [{"$type": "HomebaseItemReward", "itemId": "Daisy"}]}})";

// Launching is left to each test, so a test can still change the configuration or write a save
// first.
class HomebaseTest : public GameTest {
protected:
    HomebaseTest() {
        SetConfig("HomebaseConfig", HOMEBASE);
        PatchConfig("RewardsConfig", REWARD_SETS);
        // The view that the prefab table names for "Daisy"; the template lookup needs it to exist.
        files["views/DaisyView.json"] = R"({"size": [10, 10]})";
    }

    static HomebaseManager& homebase() { return HomebaseManager::instance(); }
    // Lists slots first, as "slot=item", then the bare item ids, each in stored order, so
    // ElementsAre also checks the order of granting. An owned slot with nothing on it reads
    // "Gate=null". A player must be set, because the manager returns null lists without one and
    // they are dereferenced here.
    static std::vector<std::string> Owned() {
        std::vector<std::string> owned;
        for (const auto& slot : *homebase().GetSlotsOwned())
            owned.push_back(slot->slotId + "=" + slot->itemId);
        for (const auto& item : *homebase().GetItemsOwned())
            owned.push_back(item->itemId);
        return owned;
    }
};

TEST_F(HomebaseTest, ConditionsOpenASlotWithItsFreeItemWhileItsRewardAlsoBringsTheOtherFreeItems) {
    Launch();
    EXPECT_THAT(Owned(), IsEmpty()) << "a new player";
    // The check is more than a query: when the conditions are met it also grants the slot. A
    // refusal, for an unmet level or an unknown slot, must leave nothing behind, so the list after
    // these three calls holds "Lawn" alone.
    EXPECT_FALSE(homebase().CheckSlotPrerequisites("Gate"));
    EXPECT_FALSE(homebase().CheckSlotPrerequisites("Nowhere"));
    EXPECT_TRUE(homebase().CheckSlotPrerequisites("Lawn"));
    EXPECT_THAT(Owned(), ElementsAre("Lawn=Daisy", "Daisy")) << "only the free item";

    // Emptied so that "Lawn" can be granted a second time, now by its reward; an owned slot would
    // refuse it.
    homebase().CleanHomebaseModel();
    EXPECT_THAT(Owned(), IsEmpty());
    const auto reward = homebase().GetSlotReward("Lawn");
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->Apply().refused);
    EXPECT_THAT(Owned(), ElementsAre("Lawn=Daisy", "Daisy", "Gnome"));
    EXPECT_TRUE(reward->IsNew());
    // Drops what was logged so far, so the warning checked next comes from the second Apply.
    log.TakeWarnings();
    EXPECT_TRUE(reward->Apply().refused);
    EXPECT_THAT(log.TakeWarnings(), Contains("cannot apply slot reward because slot Lawnis already owned"));

    // A slot whose shop item pays something else first has no free item, and stands empty once granted.
    EXPECT_EQ(homebase().GetSlotReward("Gate"), nullptr);
    EXPECT_EQ(homebase().GetFreeItemOnSlot("Gate"), "");
    // "Daisy" is owned already and must not be listed twice, so only "Bell" is new. Neither lands
    // on the slot, since what gets placed is the slot's free item and "Gate" has none.
    homebase().AddSlotModel("Gate", {"Bell", "Daisy"});
    EXPECT_THAT(Owned(), ElementsAre("Lawn=Daisy", "Gate=null", "Daisy", "Gnome", "Bell"));
    // The text "null" means owned but empty, while "" means that the slot is not owned at all.
    // Callers have to tell the two apart.
    EXPECT_EQ(homebase().GetItemPlacedOnSlot("Gate"), "null");
    EXPECT_EQ(homebase().GetItemConfigPlacedOnSlot("Gate"), nullptr);
    EXPECT_EQ(homebase().GetItemPlacedOnSlot("Nowhere"), "");

    // An item reward is refused for an item already owned and also when it names no item.
    const auto item = FromJson<HomebaseItemReward>(Json::Parse(R"({"itemId": "Daisy"})"));
    EXPECT_TRUE(item.Apply().refused) << "owned already";
    EXPECT_TRUE(FromJson<HomebaseItemReward>(Json::Parse("{}")).Apply().refused);
}

TEST_F(HomebaseTest, AnyItemGoesOnAnOwnedSlotAndNothingOnAnotherOrWithoutAPlayer) {
    Launch();
    homebase().AddSlotModel("Lawn");
    homebase().SetItemOnSlot("Lawn", "Bell");
    EXPECT_EQ(homebase().GetItemPlacedOnSlot("Lawn"), "Bell") << "placed though neither owned nor of the slot";
    EXPECT_EQ(homebase().GetItemConfigPlacedOnSlot("Lawn")->itemId, "Bell");
    // Placing an item reports itself as a navigation event, the latest one here. The comparison is
    // on the dumped text, so the order of the keys counts too.
    const Json placed = AnalyticsEvents("nav_actions").back();
    EXPECT_EQ(placed.Dump(), R"({"origin":"Homebase Screen","nav_element_name":"Item Set in Lawn",)"
                             R"("sub_nav_element_name":"Bell","result":null,"nav_element_content":"clicked"})");

    // The starting point for the refused calls below: they may add no event, and the warnings must
    // be exactly theirs, in the order of the calls.
    const size_t events = AnalyticsEvents("nav_actions").size();
    log.TakeWarnings();
    homebase().SetItemOnSlot("Gate", "Bell");
    homebase().SetSlotFirstClicked("Gate", true);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Item Bell could not be placed",
                                                "You are triying to set first click in a unowned slot (Gate)"));
    EXPECT_EQ(AnalyticsEvents("nav_actions").size(), events);
    EXPECT_FALSE(homebase().IsSlotOwned("Gate"));
    homebase().SetSlotFirstClicked("Lawn", true);
    EXPECT_TRUE(homebase().SlotWasClicked("Lawn"));

    UserManager& users = UserManager::instance();
    const auto player = users.GetUser(GameMode::Default);
    // With no player, every accessor has to answer with null, false or "" instead of failing. The
    // player is kept above and put back at the end of the test.
    users.SetUser(nullptr);
    EXPECT_EQ(homebase().GetHomebasenModel(), nullptr);
    EXPECT_FALSE(homebase().IsSlotOwned("Lawn"));
    EXPECT_EQ(homebase().GetItemPlacedOnSlot("Lawn"), "");
    EXPECT_EQ(homebase().GetSlotsOwned(), nullptr);
    EXPECT_THAT(log.TakeWarnings(), Each(Eq("Failed to get HomebaseModel; user is not set")));
    users.SetUser(player);
}

TEST_F(HomebaseTest, LookupsTakeTheFirstEntryAndLevelsOnlyTheExactPrestigeCondition) {
    Launch();
    // "Bench" stands under "Lawn" for 50 at level 4 and under "Gate" for 70 at level 9. Without a
    // slot the first entry in configuration order wins; naming "Gate" reaches the second, hence
    // the 9 below.
    EXPECT_EQ(homebase().GetItemPrice("Bench")->name, "BuyBenchOnLawn");
    EXPECT_EQ(homebase().GetItemLevelPrerequisite("Bench"), 4);
    EXPECT_EQ(HomebaseManager::GetPrestigeLevelPrerequisite(&homebase().GetItemInfo("Bench", "Gate")->prereqs), 9);
    EXPECT_EQ(homebase().GetItemInfo("Daisy", "Gate"), nullptr);
    EXPECT_EQ(homebase().GetItemPrice("Gnome"), nullptr);
    EXPECT_EQ(homebase().GetSlotPrice("Gate")->resourceCostAmount, 20);
    EXPECT_EQ(homebase().GetSlotLevelPrerequisite("Gate"), 50);
    // -1 stands both for a slot without a level condition and for an unknown slot. Level 0 would
    // be a different answer.
    EXPECT_EQ(homebase().GetSlotLevelPrerequisite("Lawn"), -1);
    EXPECT_EQ(homebase().GetSlotLevelPrerequisite("Nowhere"), -1);
    EXPECT_EQ(homebase().GetPrestigeLevelPrerequisite(), 1);

    // Adds nothing to its base; it only gives the object another dynamic type. The lookup goes by
    // the exact type, so in the mixed list below it passes over the null entry and this one with
    // its 7, and returns the 3.
    struct Stricter : PrestigeLevelPrerequisite {};
    const auto derived = std::make_shared<Stricter>();
    derived->prestigeLevel = 7;
    const auto exact = std::make_shared<PrestigeLevelPrerequisite>();
    exact->prestigeLevel = 3;
    const Prerequisites mixed{nullptr, derived, exact};
    EXPECT_EQ(HomebaseManager::GetPrestigeLevelPrerequisite(&mixed), 3);
    const Prerequisites none;
    EXPECT_EQ(HomebaseManager::GetPrestigeLevelPrerequisite(&none), -1);
    EXPECT_EQ(HomebaseManager::GetPrestigeLevelPrerequisite(nullptr), -1);

    // The key is the item id followed by "_prefab", so "Daisy" leads to "DaisyView".
    PrefabManager::instance().LoadCSV("Key,Value\nDaisy_prefab,DaisyView\n");
    EXPECT_EQ(homebase().GetPrefabKeyOnItem("Daisy"), "DaisyView");
    EXPECT_TRUE(homebase().GetPrefabOnItem("Daisy", "Lawn"));
    EXPECT_EQ(homebase().GetPrefabKeyOnItem("Daisy", "Nowhere"), "") << "the slot must be known";
    EXPECT_FALSE(homebase().GetPrefabOnItem("Nothing"));
}

TEST_F(HomebaseTest, ItIsOffInALiveEventAndWithoutConfigurationButWhatAnEventGrantsLandsInTheMainSave) {
    Launch();
    EXPECT_TRUE(homebase().IsEnabled());
    // Configured rewards are read in the main game; the event's own configuration has none of these.
    const auto slotReward = homebase().GetSlotReward("Lawn");
    const auto itemReward = FromJson<HomebaseItemReward>(Json::Parse(R"({"itemId": "Bell"})"));
    const auto player = UserManager::instance().GetUser(GameMode::Default);
    const auto eventPlayer = std::make_shared<UserModel>();
    GameModeRecord& record = GameModeRecord::current();
    // Copies of the shared state, put back before the main save is examined.
    const GameModeRecord before = record;
    EventSaves& saves = EventSaves::current();
    const EventSaves savesBefore = saves;
    // These three settings together make the event's player the current user; the assertion below
    // confirms it before anything is granted.
    record.gameMode = GameMode::UserEvent;
    record.hasActivatedEvent = true;
    saves.activatedEventUserModel = [eventPlayer] { return eventPlayer; };
    ASSERT_EQ(UserManager::instance().GetUser(), eventPlayer);

    EXPECT_FALSE(homebase().IsEnabled());
    // Being disabled does not block a grant: both rewards are accepted during the event, yet they
    // must reach the main player's model and leave the event player's empty.
    EXPECT_FALSE(slotReward->Apply().refused);
    EXPECT_FALSE(itemReward.Apply().refused);
    record = before;
    saves = savesBefore;

    EXPECT_THAT(eventPlayer->homebaseModel->slots, IsEmpty());
    EXPECT_THAT(eventPlayer->homebaseModel->items, IsEmpty());
    EXPECT_EQ(homebase().GetHomebasenModel(), player->homebaseModel);
    EXPECT_THAT(Owned(), ElementsAre("Lawn=Daisy", "Daisy", "Gnome", "Bell"));

    // This takes the configuration from the running manager, unlike the fixture's function of the
    // same name, which works on files before a launch. Lookups must then fall back to null or -1.
    homebase().SetConfig(nullptr);
    EXPECT_FALSE(homebase().IsEnabled());
    EXPECT_EQ(homebase().GetSlotConfig("Lawn"), nullptr);
    EXPECT_EQ(homebase().GetPrestigeLevelPrerequisite(), -1);
    EXPECT_EQ(homebase().GetItemLevelPrerequisite("Daisy"), -1);
}

TEST_F(HomebaseTest, TheShopSellsASlotWithItsFreeItemsAndADecorationForTheirPrices) {
    Launch();
    ResourceManager& resources = ResourceManager::instance();
    resources.ModifyResourceAmount("Premium", 15);
    resources.ModifyResourceAmount("CityCoin", 45);
    // Read after the top-up and compared by difference, so gems that a new player starts with do
    // not matter. The coins are checked outright: 45 - 30 leaves 15.
    const double premium = resources.GetResourceAmount("Premium");
    ShopManager::instance().PurchaseShopItem(homebase().GetSlotConfig("Lawn")->slotShopItemConfig, {}, {}, false);
    game().Step();
    EXPECT_EQ(resources.GetResourceAmount("Premium"), premium - 10);
    EXPECT_THAT(Owned(), ElementsAre("Lawn=Daisy", "Daisy", "Gnome"));

    // "Daisy" came free with the slot, and its reward would be refused while it is owned, so the
    // items are emptied before buying it.
    homebase().CleanItemModel();
    ShopManager::instance().PurchaseShopItem(homebase().GetItemPrice("Daisy"), {}, {}, false);
    game().Step();
    EXPECT_EQ(resources.GetResourceAmount("CityCoin"), 15);
    EXPECT_TRUE(homebase().IsItemOwned("Daisy"));
}

TEST_F(HomebaseTest, WhatIsOwnedOrHasNoPriceIsRefusedBeforeTheShopIsAsked) {
    Launch();
    ResourceManager& resources = ResourceManager::instance();
    resources.ModifyResourceAmount("Premium", 15);
    const double premium = resources.GetResourceAmount("Premium");
    // An empty result means that nothing stands in the way of the purchase.
    ASSERT_FALSE(homebase().QuerySlotPurchase("Lawn"));
    Rewards granted;
    // True says only that the purchase was started. The price is taken and the callback runs after
    // the player accepts in the dialog.
    EXPECT_TRUE(homebase().PurchaseSlot("Lawn", [&](const Rewards& rewards) { granted = rewards; }));
    game().Wait(0.5);
    game().Tap("AcceptButton");
    game().Wait(0.5);
    EXPECT_EQ(resources.GetResourceAmount("Premium"), premium - 10);
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_THAT(Owned(), ElementsAre("Lawn=Daisy", "Daisy", "Gnome"));

    // Owned now, the slot and its free item are not offered again: nothing is paid and the player is told.
    const struct {
        // The queries run as this table is filled, after the purchase above, so they see "Lawn"
        // and its free items as owned.
        std::optional<Refusal> refusal;
        std::string key;
    } cases[] = {{homebase().QuerySlotPurchase("Lawn"), "HomebaseOwned"},
                 {homebase().QueryItemPurchase("Daisy"), "HomebaseOwned"},
                 {homebase().QueryItemPurchase("Gnome"), "HomebaseOwned"},
                 {homebase().QuerySlotPurchase("Nowhere"), "HomebaseNotForSale"},
                 {homebase().QueryItemPurchase("Bell"), "HomebaseNotForSale"}};
    // A missing refusal turns into "", which equals none of the expected keys and so fails the
    // check.
    for (const auto& [refusal, key] : cases)
        EXPECT_EQ(refusal ? refusal->key : "", key);
    // Clears what the purchase left open, so the active dialog found below is the one raised by
    // the refusal.
    ViewManager::instance().CloseAllDialogs();
    game().Wait(0.5);
    EXPECT_FALSE(homebase().PurchaseItem("Daisy"));
    game().Wait(0.5);
    // The cast gives null both for no dialog and for one of another kind.
    const auto* told = dynamic_cast<const ConfirmDialog*>(ViewManager::instance().activeDialog());
    ASSERT_NE(told, nullptr);
    // The message is looked up by the refusal's key behind "AlertMessage_".
    EXPECT_EQ(told->messageText->text, LocalizationManager::instance().GetText("AlertMessage_HomebaseOwned"));
    EXPECT_EQ(resources.GetResourceAmount("Premium"), premium - 10);
}

TEST_F(HomebaseTest, WhatIsPlacedOutlastsAQuitAndASaveFromBeforeTheHomebaseGetsOne) {
    // The callback writes the save before the game reads it. That save has counters but no
    // homebase part, and loading it must still give the player a model.
    Launch([] { StoredSave::Write(R"({"counters": {"progress": 3}})"); });
    ASSERT_NE(homebase().GetHomebasenModel(), nullptr);
    homebase().CheckSlotPrerequisites("Lawn");
    homebase().AddSlotModel("Gate", {});
    homebase().SetSlotFirstClicked("Gate", true);
    // Set and then cleared, so the stored text below must leave the flag out for "Lawn" while
    // "Gate" keeps it.
    homebase().SetSlotFirstClicked("Lawn", true);
    homebase().SetSlotFirstClicked("Lawn", false);
    // The second launch ends the first game and loads what it saved, so the checks below cover
    // both writing and reading.
    Launch();
    const Json stored = Json::Parse(StoredSave::Read())["homebaseModel"];
    // Pins the stored format as text, key names and their order included. A renamed key would no
    // longer match saves already written.
    EXPECT_EQ(stored.Dump(), R"({"items":[{"itemId":"Daisy"}],"slots":[{"slotId":"Lawn","itemId":"Daisy"},)"
                             R"({"slotId":"Gate","itemId":"null","fisrtClick":true}]})");
    EXPECT_THAT(Owned(), ElementsAre("Lawn=Daisy", "Gate=null", "Daisy"));
    EXPECT_TRUE(homebase().SlotWasClicked("Gate"));
    EXPECT_FALSE(homebase().SlotWasClicked("Lawn"));
}

TEST_F(HomebaseTest, TheDeveloperDialogEmptiesTheHomebase) {
    PatchConfig("environment", R"({"DevelopmentMode": true})");
    // Without the expedition, whose daily dialog would stand in front of the developer dialog.
    SetConfig("ExpeditionConfig", "{}");
    Launch();
    homebase().CheckSlotPrerequisites("Lawn");
    homebase().SetSlotFirstClicked("Lawn", true);
    // Fetched before the reset, because afterwards the slot can no longer be found in the model.
    // The last check needs this very object, to see that its click flag was cleared as well as the
    // lists emptied.
    const auto lawn = homebase().GetHomebasenModel()->GetSlotModel("Lawn");
    ASSERT_NE(DialogHelper::Display<DebugDialog>(false), nullptr);
    game().Wait(1);
    game().Tap("DebugUser_Reset_Homebase");
    game().Wait(0.5);
    EXPECT_THAT(Owned(), IsEmpty());
    EXPECT_FALSE(lawn->fisrtClick);
}

} // namespace
