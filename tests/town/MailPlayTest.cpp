// A player's round of the news and the inbox, by taps alone, against the shipped game and what the operators write.
#include "meta/news/NewsManager.h"
#include "reliability/PlayTest.h"
#include "services/inbox/InboxManager.h"
#include "services/session/SessionConfig.h"
#include "services/session/SessionManager.h"

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// The messages whose pages the player landed on, in that order.
std::vector<std::string> NewsPagesSeen(const std::vector<Json>& navigation) {
    std::vector<std::string> pages;
    for (const Json& event : navigation)
        if (event["origin"].StringOr("") == "NewsDialog" && event["result"].StringOr("") == "impression")
            pages.push_back(event["sub_nav_element_name"].StringOr(""));
    return pages;
}

std::vector<std::string> IdsOf(const NewsMessages& messages) {
    std::vector<std::string> ids;
    for (const auto& message : messages)
        ids.push_back(message->messageID);
    return ids;
}

TEST_F(PlayTest, AutoplayReadsEachPageOfTheNewsAndGoesOn) {
    LaunchLateSave();
    const std::optional<NewsMessages> due = NewsManager::instance().GetMessagesToShow();
    ASSERT_TRUE(due.has_value());
    ASSERT_GT(due->size(), 1);
    ASSERT_TRUE(game().Run("autoplay hours 1"));

    EXPECT_THAT(NewsPagesSeen(AnalyticsEvents("nav_actions")), ElementsAreArray(IdsOf(*due)));
    EXPECT_FALSE(NewsManager::instance().GetMessagesToShow().has_value());
}

TEST_F(PlayTest, AutoplayClaimsAGiftThatTheOperatorsWriteDuringThePlayOnce) {
    Launch();
    ASSERT_TRUE(game().Run("autoplay tutorials"));
    // The first sitting goes on long enough for the game to read the player's data again.
    ASSERT_TRUE(game().Run("operators gift Premium 35"));
    ASSERT_TRUE(game().Run("autoplay hours 3"));

    const std::vector<Json> claims = PlayerEvents("player_claimed_inbox_item");
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0]["InboxType"].StringOr(""), "Admin");
    EXPECT_EQ(claims[0]["Reward"]["amount"].DoubleOr(0), 35);
    const Json stored = Json::Parse(StoredSave::Read(InboxManager::ADMIN_INBOX_KEY));
    ASSERT_EQ(stored["inboxItems"].items().size(), 1);
    EXPECT_GT(stored["inboxItems"].items()[0]["claimTimestamp"].IntOr(0), 0);

    // Claimed for good: neither the next launch nor its next reading of the player's data lists it again.
    Launch();
    EXPECT_FALSE(InboxManager::instance().HasUnclaimedInboxItems());
    game().Wait(SessionManager::instance().GetConfig()->pollTitleDataPeriod + 10);
    EXPECT_FALSE(InboxManager::instance().HasUnclaimedInboxItems());
    EXPECT_EQ(PlayerEvents("player_claimed_inbox_item").size(), 1);
}

} // namespace
