/*
 * Follows the operators' gifts through a local backend, from their stored document into the game
 * and back. A claim first changes only what the game holds: the gems and the stamp on the gift. It
 * then counts as dirty until a save has written both. The tests therefore look at two sides, Gems
 * and Listed for the running game and the stored records for the backend, and slow down, fail or
 * change the backend in between. Saved has to come before a check of what is stored, unless the
 * test is about the write itself.
 */
#include "services/inbox/InboxManager.h"

#include "framework/config/JsonUtil.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/session/SessionTest.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

/// An operators' gift of so many gems, as they write it.
std::string Gift(int gems, const std::string& tags = R"(["AdminGrant"])") {
    // The gift carries no claim stamp, which is what makes it unclaimed. The tags are the text of
    // a JSON array and go in unchanged.
    return fmt::format(R"({{"reward": {{"$type": "ResourceReward", "resourceName": "Premium", "amount": {}}}, )"
                       R"("tags": {}, "awardTimestamp": 1000}})",
                       gems, tags);
}

// Without items this is still a readable document with an empty list, unlike the empty text that
// some tests store.
std::string Document(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items)
        list += (list.empty() ? "" : ", ") + item;
    return R"({"inboxItems": [)" + list + "]}";
}

/// The whole game with its backend, and the player's main save.
class InboxTest : public SessionTest {
protected:
    static InboxManager& inbox() { return InboxManager::instance(); }
    static double Gems() { return ResourceManager::instance().GetResourceAmount("Premium"); }

    // The document is stored as given, so it may also be text that the inbox cannot read.
    void LaunchWithDocument(const std::string& document) {
        Launch([=] {
            StoredSave::Write(SaveWith(5));
            StoredSave::Write(document, "adminInbox");
        });
        // The save that follows the start must be over, or a test could take it for the one that
        // its claim sets off.
        ASSERT_TRUE(game().WaitUntil([] { return !session().isSaveQueued() && !session().savingUser(); }));
    }
    /// Runs until the claims are written.
    bool Saved() {
        // Both conditions are needed: a save can end while a later claim is still dirty, and a
        // save can be running when nothing is dirty. Gives false if ten seconds are not enough.
        return game().WaitUntil([] { return !inbox().isAdminInboxDirty() && !session().savingUser(); }, 10);
    }

    /// The gifts as stored: the gems of each, and whether it is claimed.
    static std::vector<std::pair<int, bool>> StoredGifts() {
        // Read from the store, not from the manager, so a claim shows here only once it is
        // written. A missing stamp counts as 0, which is unclaimed.
        std::vector<std::pair<int, bool>> gifts;
        const Json document = Json::Parse(StoredSave::Read("adminInbox"));
        for (const Json& item : document["inboxItems"].items())
            gifts.emplace_back(static_cast<int>(item["reward"]["amount"].DoubleOr(0)),
                               item["claimTimestamp"].IntOr(0) > 0);
        return gifts;
    }
    /// The gems of each unclaimed gift of the inbox.
    static std::vector<int> Listed() {
        std::vector<int> gems;
        for (const auto& item : inbox().GetUnclaimedInboxItems().value_or(InboxItems()))
            gems.push_back(static_cast<int>(Amount(*item)));
        return gems;
    }
    // A reward without an amount counts as 0.
    static double Amount(const InboxItemModel& item) {
        return JsonUtil::ToDocument(*item.reward)["amount"].DoubleOr(0);
    }
    // Gives the first match, so of two equal gifts it is the one that stands first in the
    // document, and null if there is none.
    static std::shared_ptr<InboxItemModel> Unclaimed(int gems) {
        for (const auto& item : inbox().GetUnclaimedInboxItems().value_or(InboxItems()))
            if (Amount(*item) == gems)
                return item;
        return nullptr;
    }
    static void CloseDialogs() { ViewManager::instance().CloseAllDialogs(); }
};

TEST_F(InboxTest, AClaimedGiftStaysInTheOperatorsDocumentStampedAndIsWrittenAtOnce) {
    LaunchWithDocument(Document({Gift(50)}));
    const double gems = Gems();
    const auto gift = Unclaimed(50);
    ASSERT_TRUE(gift);
    EXPECT_TRUE(inbox().HasUnclaimedInboxItems());

    // The gems in the stored save, against Gems, which asks the running game.
    const auto storedGems = [] { return Json::Parse(StoredSave::Read())["resources"]["Premium"].DoubleOr(0); };
    const double storedBefore = storedGems();
    // Slow answers keep the save open long enough to look at the state in the middle of it.
    backend().latencyFrames = 5;
    inbox().ClaimInboxItem(gift);
    // The player has the gems at once, before anything is written.
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_TRUE(gift->IsClaimed());
    EXPECT_EQ(inbox().GetInboxType(gift), InboxType::Admin) << "kept in the document";
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
    EXPECT_TRUE(session().savingUser()) << "at once";
    // The save reads before it writes, and each call takes five frames, so eight frames end inside
    // it.
    game().Step(8);
    EXPECT_TRUE(session().savingUser());
    EXPECT_TRUE(inbox().isAdminInboxDirty()) << "until the write has succeeded";
    // The stamp and the gems that it gave are stored in one write, so that a kill between two cannot part them.
    ASSERT_TRUE(game().WaitUntil([&] { return storedGems() > storedBefore || StoredGifts().at(0).second; }, 10));
    // The wait above ends in the first frame in which either the gems or the stamp is stored.
    // Finding both right then shows that they arrived together.
    EXPECT_EQ(storedGems(), storedBefore + 50);
    EXPECT_THAT(StoredGifts(), ElementsAre(std::pair(50, true)));
    ASSERT_TRUE(Saved());
    const auto events = PlayerEvents("player_claimed_inbox_item");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]["InboxType"].StringOr(), "Admin");
    EXPECT_EQ(events[0]["Tags"].StringOr(), "AdminGrant");
    EXPECT_EQ(events[0]["Reward"]["amount"].IntOr(0), 50);
    CloseDialogs();

    // The gift is still in the document, so it is its stamp that stops a second claim.
    EXPECT_FALSE(inbox().ClaimInboxItemInternal(gift, false));
    EXPECT_THAT(log.TakeWarnings(), Contains("Cannot claim inbox item; item is already claimed."));
    // The new run knows only what was stored, so this checks that the gift is neither lost nor
    // offered again.
    Launch();
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
}

TEST_F(InboxTest, AClaimMadeWhileAnotherIsBeingWrittenIsWrittenByTheNextSave) {
    LaunchWithDocument(Document({Gift(50), Gift(7)}));
    const double gems = Gems();
    backend().latencyFrames = 5;
    inbox().ClaimInboxItemInternal(Unclaimed(50), false);
    // Seven frames put the second claim in the middle of the first one's save.
    game().Step(7);
    ASSERT_TRUE(session().savingUser());
    inbox().ClaimInboxItemInternal(Unclaimed(7), false);
    ASSERT_TRUE(game().WaitUntil([] { return !session().savingUser(); }, 10));
    // The end of the first save must not clear the mark that the second claim has set, or the gift
    // of 7 would never be written as claimed.
    EXPECT_TRUE(inbox().isAdminInboxDirty()) << "the second claim is not written yet";
    ASSERT_TRUE(Saved());
    EXPECT_THAT(StoredGifts(), ElementsAre(std::pair(50, true), std::pair(7, true)));
    Launch();
    EXPECT_EQ(Gems(), gems + 57);
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
}

TEST_F(InboxTest, WhatTheOperatorsChangeWhileTheGameRunsSurvivesAClaimAndReachesTheInbox) {
    LaunchWithDocument(Document({Gift(5), Gift(5), Gift(7)}));
    // The handlers write to these lists by reference, so the lists are declared before the watcher
    // and outlive it.
    std::vector<int> added, removed;
    struct Watch : Tracked {
    } watch;
    watch.Listen(InboxManager::inboxItemAddedEvent,
                 [&](const auto& item, InboxType) { added.push_back(static_cast<int>(Amount(*item))); });
    watch.Listen(InboxManager::inboxItemRemovedEvent,
                 [&](const auto& item, InboxType) { removed.push_back(static_cast<int>(Amount(*item))); });
    // Two gifts look exactly alike, so a merge that matched them by content alone could stamp the
    // wrong one or both.
    const auto first = Unclaimed(5);
    // A copy of the list, which keeps hold of the objects to compare with those found after the
    // merge.
    const InboxItems before = *inbox().GetInbox(InboxType::Admin);

    // They take back the gift of 7 and send one of 9.
    StoredSave::Write(Document({Gift(5), Gift(5), Gift(9)}), "adminInbox");
    // The save takes in the changed document and adds the claim to it: the first 5 gets its stamp,
    // the 7 is gone and the 9 stays. The events report just these changes from outside; the
    // claimed gift is not reported as removed.
    inbox().ClaimInboxItem(first);
    ASSERT_TRUE(Saved());
    EXPECT_THAT(StoredGifts(), ElementsAre(std::pair(5, true), std::pair(5, false), std::pair(9, false)));
    EXPECT_THAT(Listed(), ElementsAre(5, 9));
    EXPECT_THAT(added, ElementsAre(9));
    EXPECT_THAT(removed, ElementsAre(7));
    const InboxItems& after = *inbox().GetInbox(InboxType::Admin);
    EXPECT_EQ(after[0], before[0]) << "the same objects, which the cells hold";
    EXPECT_EQ(after[1], before[1]);
    CloseDialogs();
}

TEST_F(InboxTest, AClaimWhoseSaveFailsIsNeitherLostNorGrantedTwice) {
    // The failed save ends in an alert, and accepting it brings the game up again from what is
    // stored.
    const auto acceptAlert = [this] {
        game().Wait(2);
        EXPECT_EQ(session().alertKey(), "ConnectionError");
        AcceptAlert();
        ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));
    };
    const auto failWrite = [this] { backend().Fail("UpdateUserData", ServiceUnavailable, 3); };
    const struct {
        const char* name;
        std::function<void()> fail;
        std::function<void()> recover;
    } cases[] = {
        {"an ended backend session", [this] { backend().EndSession(ExpiredAuthToken); },
         [this] { ASSERT_TRUE(RunThroughRestart()); }},
        {"a failed write", failWrite, acceptAlert},
        {"a failed read before the write", [this] { backend().Fail("GetUserData", ServiceUnavailable, 3); },
         acceptAlert},
        {"a failed write and a relaunch", failWrite,
         [this] {
             game().Wait(2);
             Launch();
         }},
    };
    // Each case starts from a fresh document and takes its own count of gems, so nothing carries
    // over from the case before.
    for (const auto& [name, fail, recover] : cases) {
        SCOPED_TRACE(name);
        LaunchWithDocument(Document({Gift(50)}));
        const double gems = Gems();
        fail();
        inbox().ClaimInboxItem(Unclaimed(50));
        recover();
        // The gems and the stamp are lost together, so the player is back where the claim began.
        // Had only one of them been kept, the gift would be lost or could be taken twice.
        EXPECT_EQ(Gems(), gems) << "the claim went with the save";
        EXPECT_THAT(StoredGifts(), ElementsAre(std::pair(50, false)));
        ASSERT_THAT(Listed(), ElementsAre(50));

        // The second try goes through, and after one more launch the total has grown by 50, not by
        // 100.
        inbox().ClaimInboxItem(Unclaimed(50));
        ASSERT_TRUE(Saved());
        CloseDialogs();
        Launch();
        EXPECT_EQ(Gems(), gems + 50);
        EXPECT_THAT(StoredGifts(), ElementsAre(std::pair(50, true)));
        EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
        log.TakeWarnings();
    }
}

TEST_F(InboxTest, AGiftOfTheOperatorsIsReadEveryPollPeriodAndAnnouncedOnce) {
    // Patched before the launch, so that the game polls every 30 seconds from its start.
    PatchConfig("SessionConfig", R"({"pollTitleDataPeriod": 30})");
    LaunchWithDocument("");
    // With an empty document there is no operators' inbox, and so nothing to write back.
    EXPECT_FALSE(inbox().SerializeAdminInbox());
    int added = 0;
    struct Watch : Tracked {
    } watch;
    watch.Listen(InboxManager::inboxItemAddedEvent, [&] { ++added; });

    ASSERT_TRUE(game().Run("operators gift Premium 20"));
    // Ten seconds are short of the poll, so the gift is still unknown; 25 more make 35 and pass
    // it. Another 31 take in a further poll, which reads the same gift and must not announce it
    // again.
    game().Wait(10);
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
    game().Wait(25);
    EXPECT_THAT(Listed(), ElementsAre(20));
    game().Wait(31);
    EXPECT_EQ(added, 1);
    // Commands with a missing amount or unreadable JSON are refused, and so is a good one when the
    // stored document is not of the right form, since adding to it would mean overwriting it.
    EXPECT_FALSE(game().Run("operators gift Premium"));
    EXPECT_FALSE(game().Run("operators gift {not json}"));
    StoredSave::Write("[1]", "adminInbox");
    EXPECT_FALSE(game().Run("operators gift Premium 5"));
    EXPECT_EQ(StoredSave::Read("adminInbox"), "[1]") << "left as it was";
    log.TakeErrors();
}

TEST_F(InboxTest, AnEmptyOrUnreadableDocumentGivesNoInboxOfTheOperators) {
    // Empty text is the normal case of no gifts and passes without a word. The other two are valid
    // JSON of the wrong shape: a list where an object belongs, and a number where the list
    // belongs.
    for (const auto& [document, warned] : {std::pair("", false), {"[1]", true}, {R"({"inboxItems": 3})", true}}) {
        SCOPED_TRACE(document);
        LaunchWithDocument(document);
        EXPECT_FALSE(inbox().SerializeAdminInbox());
        const auto warnings = log.TakeWarnings();
        // Counts by the opening words, and wants exactly one warning for an unreadable document,
        // not merely some.
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [](const std::string& warning) {
                                            return warning.starts_with("Unable to read the inbox document.");
                                        }),
                  warned ? 1 : 0);
    }
}

} // namespace
