/*
 * Checks the rules by which inbox items are claimed, listed, named and posted, in a running game.
 * Small helpers build the items as JSON text, and LaunchWithItems stores them in the player's save
 * and, for gifts, in the separate operators' document before the game reads either. The tests then
 * act through the manager and compare three things: the gems held, the list of what is still
 * unclaimed, and the events recorded for the player. Some tests also switch the mode record by
 * hand, and have to put it back before they go on.
 */
#include "content/text/LocalizationManager.h"
#include "framework/config/JsonUtil.h"
#include "framework/game/GameModeRecord.h"
#include "rewards/InboxReward.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/inbox/InboxManager.h"
#include "services/session/SessionTest.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"
#include "ui/narrator/NarratorConfirmDialog.h"

namespace {

using testing::ElementsAre;

// In seconds, the unit of the award timestamps: 86400.
constexpr int DAY = 24 * 60 * 60;

// The doubled braces are how fmt writes a single one, so Gems(5) ends in "amount": 5} and can be
// pasted into an item as its reward.
std::string Gems(int amount) {
    return fmt::format(R"({{"$type": "ResourceReward", "resourceName": "Premium", "amount": {}}})", amount);
}
constexpr const char* TIME_WARP = R"({"$type": "TimeWarpReward", "period": 100})";

// Further fields come in as JSON text without braces or a leading comma; the comma is added only
// if there are some. The default stamp of 1000 makes an item very old, so one in the main game's
// inbox is due for the claim that the game makes by itself soon after the start, and a test that
// wants to see it acts before that.
std::string Item(const std::string& reward, int awardedAt = 1000, const std::string& more = {}) {
    return fmt::format(R"({{"reward": {}, "awardTimestamp": {}{}{}}})", reward, awardedAt, more.empty() ? "" : ", ",
                       more);
}

// No items give "[]", which is still a valid list for the save.
std::string Items(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items)
        list += (list.empty() ? "" : ", ") + item;
    return "[" + list + "]";
}

/// The whole game, with items in the main game's inbox and in the operators' document.
class InboxRulesTest : public SessionTest {
protected:
    static InboxManager& inbox() { return InboxManager::instance(); }
    static double Premium() { return ResourceManager::instance().GetResourceAmount("Premium"); }

    // Without gifts no operators' document is written at all, which is not the same as writing an
    // empty one.
    void LaunchWithItems(const std::vector<std::string>& mainItems, const std::vector<std::string>& giftItems = {}) {
        const std::string save = R"({"counters": {"progress": 5}, "inboxItems": )" + Items(mainItems) + "}";
        Launch([=] {
            StoredSave::Write(save);
            if (!giftItems.empty())
                StoredSave::Write(R"({"inboxItems": )" + Items(giftItems) + "}", "adminInbox");
        });
        // The start queues a save of its own; waiting it out keeps a test's claim from meeting a
        // write already under way. A failed assertion here leaves only this helper, not the test
        // that called it.
        ASSERT_TRUE(game().WaitUntil([] { return !session().isSaveQueued() && !session().savingUser(); }));
    }

    /// What each unclaimed item holds, in the order of the lists: "Premium 5", "TimeWarpReward".
    static std::vector<std::string> Listed() {
        // The manager gives no list at all when nothing is unclaimed, and that reads as empty
        // here. A reward is turned back into JSON to find its amount, and whatever has one is
        // shown as "Premium", so a test with another resource could not tell it apart here.
        std::vector<std::string> listed;
        for (const auto& item : inbox().GetUnclaimedInboxItems().value_or(InboxItems())) {
            const Json reward = JsonUtil::ToDocument(*item->reward);
            listed.push_back(reward.Find("amount") ? fmt::format("Premium {}", reward["amount"].DoubleOr(0))
                                                   : item->reward->className());
        }
        return listed;
    }
    // Needs at least one unclaimed item; with none, value() throws.
    static std::shared_ptr<InboxItemModel> First() { return inbox().GetUnclaimedInboxItems().value().front(); }
};

TEST_F(InboxRulesTest, OldItemsOfTheMainGameAreClaimedForThePlayerSoonAfterTheStartButATimeWarp) {
    // Ages are counted back from the clock that the game is started with, so they hold whatever
    // the date of the run.
    const int now = static_cast<int>(options.now);
    LaunchWithItems({Item(Gems(5), now - 31 * DAY), Item(TIME_WARP, now - 31 * DAY), Item(Gems(7), now - DAY)});
    game().Wait(6);
    // The gems of 31 days ago have been claimed and those of yesterday have not: 5, not 12. The
    // time warp is just as old but stays, and since it is not claimed it leaves no event either.
    EXPECT_EQ(Premium(), 5);
    EXPECT_THAT(Listed(), ElementsAre("TimeWarpReward", "Premium 7"));
    const auto events = PlayerEvents("player_claimed_inbox_item");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]["InboxType"].StringOr(), "Default");
}

TEST_F(InboxRulesTest, AClaimOfTheMainGameTakesTheItemOutAndASecondFindsNoInbox) {
    LaunchWithItems({Item(Gems(5), 1000, R"("tags": ["Resource", "Extra"])")});
    const auto item = First();
    const double before = Premium();
    ASSERT_TRUE(inbox().ClaimInboxItemInternal(item, false));
    EXPECT_EQ(Premium(), before + 5);
    // An item of the main game leaves its inbox when claimed, so afterwards it belongs to none.
    // That is why the second claim fails for want of an inbox, where a gift of the operators,
    // which stays in its document, is refused as already claimed.
    EXPECT_EQ(inbox().GetInboxType(item), InboxType::None);
    EXPECT_EQ(PlayerEvents("player_claimed_inbox_item").at(0)["Tags"].StringOr(), "Resource, Extra");
    EXPECT_FALSE(inbox().ClaimInboxItemInternal(item, false));
    EXPECT_THAT(log.TakeWarnings(), testing::Contains("Cannot claim inbox item; inbox is null."));
    EXPECT_EQ(Premium(), before + 5);
}

TEST_F(InboxRulesTest, ClaimAllLeavesTimeWarpsAndGachaBoxesAndShowsOneChest) {
    // The two chests exist only for this test; the items below name them as their prefab.
    files["views/ChestA.json"] = R"({"name": "ChestA"})";
    files["views/ChestB.json"] = R"({"name": "ChestB"})";
    // The operators' gift has no chest of its own, so the first with one takes its place.
    const struct {
        const char* name;
        std::string last;
        // The gems of the items that Claim All takes. The 1 in the gacha box is left out, so the
        // first case gives 2 + 3 + 4 = 9.
        double gems;
        // Grants of the same resource are combined: three lots of gems make one reward, and gems
        // with a worker card make two.
        std::size_t shown;
        // Both cases offer ChestA first and ChestB last. Between equal grants the first keeps its
        // place, and only the rarer worker card lets ChestB win.
        const char* chest;
    } cases[] = {
        {"a tie keeps the first", Item(Gems(3), 1000, R"("prefab": "ChestB")"), 2 + 3 + 4, 1, "ChestA"},
        {"a rarer grant takes the chest",
         Item(R"({"$type": "WorkerCardReward", "workerName": "Bram", "count": 1})", 1000, R"("prefab": "ChestB")"),
         2 + 4, 2, "ChestB"},
    };
    // Each case launches anew from its own save, so what the first one claimed does not reach the
    // second.
    for (const auto& [name, last, gems, shown, chest] : cases) {
        SCOPED_TRACE(name);
        LaunchWithItems({Item(TIME_WARP), Item(Gems(1), 1000, R"("tags": ["GachaBox"])"),
                         Item(Gems(2), 1000, R"("prefab": "ChestA")"), last},
                        {Item(Gems(4))});
        const double before = Premium();
        inbox().ClaimAndDisplayAllInboxItems();
        EXPECT_EQ(Premium(), before + gems);
        // What is left keeps the order it had in the save.
        EXPECT_THAT(Listed(), ElementsAre("TimeWarpReward", "Premium 1"));
        // The cast gives null for any other dialog or none, so the assertion also proves which
        // dialog came up.
        const auto* dialog = dynamic_cast<RewardsConfirmDialog*>(ViewManager::instance().activeDialog());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->rewards().size(), shown) << "the gems combined";
        ASSERT_TRUE(dialog->chestContainer && !dialog->chestContainer->children().empty());
        EXPECT_EQ(dialog->chestContainer->children().front()->name(), chest);
    }
}

TEST_F(InboxRulesTest, ATimeWarpAsksFirstAndStaysUnclaimedWhenDeclined) {
    LaunchWithItems({Item(TIME_WARP)});
    const auto warp = First();
    // The same item goes through both answers, declined first: had declining used it up, the
    // second round would have nothing to ask about.
    for (const char* button : {"CancelButton", "AcceptButton"}) {
        SCOPED_TRACE(button);
        inbox().ClaimInboxItem(warp);
        const auto* ask = dynamic_cast<NarratorConfirmDialog*>(ViewManager::instance().activeDialog());
        ASSERT_TRUE(ask);
        // A key without a text is shown in angle brackets, so a message starting with one would
        // mean that the question has no words.
        EXPECT_THAT(ask->narratorConfirmOptions()->messageText, testing::Not(testing::StartsWith("<")));
        // Asking alone takes nothing; the item is still in its inbox while the dialog is up.
        EXPECT_EQ(inbox().GetInboxType(warp), InboxType::Default);
        game().Wait(1);
        game().Tap(button);
        game().Wait(1);
    }
    EXPECT_EQ(inbox().GetInboxType(warp), InboxType::None);
    // One event for two questions, since the declined one claimed nothing.
    EXPECT_EQ(PlayerEvents("player_claimed_inbox_item").size(), 1);
}

TEST_F(InboxRulesTest, InALiveEventOnlyTheOperatorsGiftsForTheEventLightTheBadge) {
    const struct {
        const char* tags;
        bool inMainGame, inEvent;
    } cases[] = {{R"(["AdminGrant"])", true, false}, {R"(["AdminGrant", "GrantToEvent"])", true, true}};
    for (const auto& [tags, inMainGame, inEvent] : cases) {
        SCOPED_TRACE(tags);
        LaunchWithItems({}, {Item(Gems(4), 1000, fmt::format(R"("tags": {})", tags))});
        EXPECT_EQ(inbox().HasUnclaimedInboxItems(), inMainGame);
        // Only the record of the current mode is changed, with no real switch of the game, which
        // is enough for the inbox to judge by. It is set back below, before the next case
        // launches.
        GameModeRecord::current().gameMode = GameMode::UserEvent;
        EXPECT_EQ(inbox().HasUnclaimedInboxItems(), inEvent);
        // The search by tag does not ask whether a gift is meant for the event, so it finds both
        // gifts in either case, while the plain question is true only for the second.
        EXPECT_EQ(inbox().HasUnclaimedInboxItemsWithTag("AdminGrant"), true) << "listed all the same";
        GameModeRecord::current().gameMode = GameMode::Default;
        log.TakeWarnings();
    }
}

TEST_F(InboxRulesTest, AnItemIsNamedByItsOwnWordsOrByItsTags) {
    LaunchWithItems({});
    // Loaded after the launch, so that these words are there when the items ask for them. No text
    // is given for the generic description, which the last case relies on.
    LocalizationManager::instance().LoadCSV("Key,English\n"
                                            "InboxItemName_Admin,From the keep\n"
                                            "InboxItemName_Generic,A parcel\n"
                                            "InboxItemName_Acorns,Acorns galore\n"
                                            "InboxItemDescription_Admin,Sent: {{rewards}}\n"
                                            "InboxItemDescription_AdminUserEvent,For the fair: {{rewards}}\n"
                                            "RewardDescription_ResourceReward,{{amount}} gems\n");
    // A custom name is first tried as a key: "Acorns" finds "Acorns galore", while "Pinecones"
    // finds nothing and is shown as it stands. Without one the tags decide. Both operators' cases
    // share a name, but the tag for events changes the description, even when it comes first in
    // the list.
    const struct {
        std::vector<std::string> tags;
        const char* customName;
        const char* customDescription;
        const char* name;
        const char* description;
    } cases[] = {
        {{"AdminGrant"}, "", "", "From the keep", "Sent: "},
        {{"GrantToEvent", "AdminGrant"}, "", "", "From the keep", "For the fair: "},
        {{}, "Acorns", "Acorns", "Acorns galore", "Acorns"},
        {{"AdminGrant"}, "Pinecones", "Plain words", "Pinecones", "Plain words"},
        {{}, "", "", "A parcel", "<InboxItemDescription_Generic>"},
    };
    for (const auto& [tags, customName, customDescription, name, description] : cases) {
        SCOPED_TRACE(name);
        InboxItemModel item;
        item.tags = tags;
        item.customName = customName;
        item.customDescription = customDescription;
        EXPECT_EQ(item.LocalizeName(), name);
        // These items hold no reward, so only the words in front of the rewards are compared.
        EXPECT_THAT(item.LocalizeDescription(), testing::StartsWith(description));
    }
    InboxItemModel tagged;
    tagged.tags = {"a", "b"};
    EXPECT_EQ(tagged.SummarizeTags(), "a, b");
}

TEST_F(InboxRulesTest, AnInboxRewardPostsOneItemAnApplicationWithItsTagsAndTheServerTime) {
    LaunchWithItems({});
    const auto reward = JsonUtil::DeserializeObject<IReward>(R"({"$type": "InboxReward", "reward": )" + Gems(5) +
                                                             R"(, "tags": ["Resource"], "prefab": "ChestA"})");
    // Applying it zero times posts nothing, and the inbox then gives no list, not an empty one.
    reward->Apply(0);
    EXPECT_FALSE(inbox().GetUnclaimedInboxItems());
    const auto barred = JsonUtil::DeserializeObject<IReward>(R"({"$type": "InboxReward", "reward": )" + Gems(5) +
                                                             R"(, "prereqs": [{"$type": "DisabledPrerequisite"}]})");
    // Clears what reading the reward may have logged, so that the check below speaks only of
    // applying it: failed conditions are passed over in silence.
    log.TakeWarnings();
    barred->Apply(2);
    EXPECT_FALSE(inbox().GetUnclaimedInboxItems()) << "its conditions fail";
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    reward->Apply(3);
    const auto items = inbox().GetUnclaimedInboxItems().value();
    ASSERT_EQ(items.size(), 3);
    for (const auto& item : items) {
        // Three applications make three items that share one reward object, so a change to it
        // would show in all three.
        EXPECT_EQ(item->reward, items[0]->reward) << "the same reward";
        EXPECT_EQ(item->tags, std::vector<std::string>{"Resource"});
        EXPECT_EQ(item->prefab, "ChestA");
        EXPECT_NEAR(item->awardTimestamp, options.now, 5);
    }

    // The name of the event is taken while the reward is being read. It is withdrawn before the
    // tags are asked for, and "Harvest" is among them all the same, between the fixed tag and the
    // reward's own.
    GameModeRecord::current().eligibleScheduleName = [] { return std::string("Harvest"); };
    const auto eventReward = JsonUtil::DeserializeObject<InboxReward>(
        R"({"$type": "UserEventInboxReward", "reward": )" + Gems(5) + R"(, "tags": ["Late"]})");
    GameModeRecord::current().eligibleScheduleName = nullptr;
    EXPECT_THAT(eventReward->GetItemTags(), ElementsAre("EventReward", "Harvest", "Late"));
}

} // namespace
