/*
 * Checks the rules of the offer manager without opening dialogs: when an offer turns active, is
 * rolled away, runs out, cools down and returns, and what prices, videos and trades it yields. A
 * test writes its offers as JSON and starts the game, then usually advances an offer by hand with
 * TryUpdateAdHocRewardState; setting the flag Offers hands that work to the tick instead.
 * StartOfferTimeReward marks an offer as shown, and the period and the roll matter only from then
 * on. Long spans are crossed with TimeTravel rather than by waiting.
 */
#include <limits>

#include "ads/adhoc/AdHocOfferPrerequisite.h"
#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/adhoc/config/AdHocTradeOfferConfig.h"
#include "framework/time/TimeManager.h"
#include "progression/ProgressionTest.h"
#include "progression/cards/WorkerCardCost.h"
#include "state/user/UserManager.h"

using namespace testing;

namespace {

/// The feature runs while the flag "Offers" is set, so that a test decides when the tick starts.
std::string Offers(const std::string& offers) {
    // The argument is the inside of the JSON array, so several offers are joined with commas by
    // the caller.
    return R"({"prereqs": [{"$type": "FlagPrerequisite", "key": "Offers", "value": true}], "offers": [)" + offers +
           "]}";
}

// The extra members are raw JSON, such as "offerPeriod": 60, set behind a comma. When there are
// none the comma is left out too, or the object would not parse.
std::string Video(const std::string& name, const std::string& members = {}) {
    return R"({"$type": "AdHocVideoOfferConfig", "name": ")" + name +
           R"(", "rewardVideoName": "Clip", "bonusMultiplier": 2)" + (members.empty() ? "" : ", " + members) + "}";
}

} // namespace

class AdHocOffersTest : public ProgressionTest {
protected:
    // The members go on to Start as the player's opening state, for example the cards of each
    // worker. The flag Offers is not set at this point, so the start advances no offer.
    void StartOffers(const std::string& offers, const std::string& members = {}) {
        SetConfig("AdHocRewardConfig", Offers(offers));
        Start(members);
    }

    static AdHocRewardManager& offers() { return AdHocRewardManager::instance(); }
    // Whole seconds of server time, the same clock that TimeTravel moves and that the cooldown
    // stamps are compared with.
    static int Now() { return TimeManager::instance().GetServerTime(); }
    static void SetFlag(const std::string& key) { UserManager::instance().SetFlag(key, true); }
    static bool Active(const std::string& name) { return offers().IsOfferActive(name); }
};

// A chance of 100 would dismiss the offer on any roll, so its turning active shows that no roll
// was made before the first showing.
TEST_F(AdHocOffersTest, ANeverShownOfferTurnsActiveOnItsFirstAdvanceWhateverTheRollWouldSay) {
    StartOffers(Video("Sure", R"("percentChanceToSuppress": 100)") + "," +
                Video("Shut", R"("prereqs": [{"$type": "FlagPrerequisite", "key": "Open", "value": true}])"));
    EXPECT_FALSE(Active("Sure"));
    EXPECT_TRUE(offers().TryUpdateAdHocRewardState("Sure"));
    EXPECT_TRUE(Active("Sure"));

    // Once shown, a roll at 100 dismisses it and starts its cooldown.
    offers().StartOfferTimeReward("Sure");
    EXPECT_FALSE(offers().TryActivateOffer("Sure"));
    EXPECT_FALSE(Active("Sure"));
    EXPECT_EQ(offers().GetCooldownPeriodStartTimestamp("Sure"), Now());

    // Until its conditions pass an offer is neither activated nor rolled.
    EXPECT_FALSE(offers().TryUpdateAdHocRewardState("Shut"));
    EXPECT_FALSE(offers().TryActivateOffer("Shut"));
    // Zero means that no cooldown has ever started; a failed condition must not leave a stamp
    // behind.
    EXPECT_EQ(offers().GetCooldownPeriodStartTimestamp("Shut"), 0);
    SetFlag("Open");
    EXPECT_TRUE(offers().TryUpdateAdHocRewardState("Shut"));

    // An unknown name is refused quietly and reads as Inactive.
    EXPECT_FALSE(offers().TryUpdateAdHocRewardState("Unknown"));
    EXPECT_EQ(offers().GetAdHocOfferState("Unknown"), AdHocOfferState::Inactive);
}

// With a period of 60 and a cooldown of 300, an offer shown at second 0 is active up to 59, ends
// at 60, and returns at 60 + 300 = 360.
TEST_F(AdHocOffersTest, AnIgnoredOfferEndsWithItsPeriodAndComesBackWhenItsCooldownIsOver) {
    StartOffers(Video("Clip", R"("offerPeriod": 60, "cooldownPeriod": 300)"));
    ASSERT_TRUE(offers().TryUpdateAdHocRewardState("Clip"));
    offers().StartOfferTimeReward("Clip");
    const int shown = Now();
    std::vector<std::string> dismissed;
    listener.Listen(AdHocRewardManager::onActiveAdHocRewardStatusChange,
                    [&](const std::string& name) { dismissed.push_back(name); });

    // Travels by the difference from the present time, so the argument counts from the showing and
    // not from the last call: going from 60 to 359 moves the clock by 299.
    const auto advanceAt = [&](int seconds) {
        TimeManager::instance().TimeTravel(shown + seconds - Now());
        return offers().TryUpdateAdHocRewardState("Clip");
    };
    EXPECT_TRUE(advanceAt(59));
    EXPECT_TRUE(dismissed.empty());
    // It is the advance itself that notices the period is over: it dismisses the offer, starts the
    // cooldown and returns false.
    EXPECT_FALSE(advanceAt(60));
    EXPECT_THAT(dismissed, ElementsAre("Clip"));
    EXPECT_EQ(offers().GetCooldownPeriodStartTimestamp("Clip"), shown + 60);
    EXPECT_FALSE(advanceAt(359));
    EXPECT_FALSE(Active("Clip"));
    EXPECT_TRUE(advanceAt(360));
    EXPECT_TRUE(Active("Clip"));
    // The period counts from the first showing only: a later showing does not start it again.
    offers().StartOfferTimeReward("Clip");
    EXPECT_EQ(offers().GetOfferPeriodStartTimestamp("Clip"), shown);
    // Still one entry: neither the return nor the second showing is announced as a dismissal.
    EXPECT_THAT(dismissed, ElementsAre("Clip"));
}

// Compares an offer with no chance set, which must stay through all the advances, with one that
// has a chance of 50.
TEST_F(AdHocOffersTest, AShownOfferIsRolledOnEachAdvanceAndMayGoBeforeItsPeriodEnds) {
    StartOffers(Video("Never", R"("offerPeriod": 3600)") + "," +
                Video("Often", R"("offerPeriod": 3600, "percentChanceToSuppress": 50)"));
    int kept = 0;
    int dismissals = 0;
    // The first advance activates without a roll, and the showing opens the way for rolls, so both
    // are needed before the loop counts anything.
    for (const std::string name : {"Never", "Often"}) {
        ASSERT_TRUE(offers().TryUpdateAdHocRewardState(name));
        offers().StartOfferTimeReward(name);
    }
    for (int advance = 0; advance < 40; ++advance) {
        EXPECT_TRUE(offers().TryUpdateAdHocRewardState("Never"));
        // A dismissal starts a cooldown of 0, so the next advance rolls again.
        if (offers().TryUpdateAdHocRewardState("Often"))
            ++kept;
        else
            ++dismissals;
        TimeManager::instance().TimeTravel(1);
    }
    // Forty rolls at 50 percent give about 20 of each result. If the rolls are fair and
    // independent, 5 or fewer of either comes up about once in 700,000 runs.
    EXPECT_GT(kept, 5);
    EXPECT_GT(dismissals, 5);
    // The loop moved the clock by only 40 of the 3600 seconds, so the dismissals came from the
    // roll and not from the end of the period.
    EXPECT_GT(offers().GetRemainingOfferTime("Often"), 0);
}

// The feature's own condition depends on the state of its first offer, so it has to be asked again
// before each offer and not once for the whole list.
TEST_F(AdHocOffersTest, AtStartEachOfferIsAdvancedOnlyWhileTheFeaturesConditionsStillPass) {
    // The feature runs until its first offer is active: the second offer is then left alone.
    SetConfig(
        "AdHocRewardConfig",
        R"({"prereqs": [{"$type": "AdHocOfferPrerequisite", "name": "First", "state": "Inactive"}], "offers": [)" +
            Video("First") + "," + Video("Second") + "]}");
    // Start is called directly because this config has its own conditions in place of the flag
    // that StartOffers would write.
    Start();
    EXPECT_TRUE(Active("First"));
    EXPECT_FALSE(Active("Second"));
    EXPECT_EQ(offers().GetAdHocOfferState("Second"), AdHocOfferState::Inactive);
}

TEST_F(AdHocOffersTest, TheTickAdvancesOneOfferASecondAfterASecondThatQueuesThemAll) {
    StartOffers(Video("First") + "," + Video("Second"));
    // The feature was off at start, so nothing was advanced.
    ASSERT_FALSE(Active("First") || Active("Second"));
    SetFlag("Offers");
    double first = 0;
    double second = 0;
    // Looks every 0.05 seconds for up to 5 seconds and keeps the moment each offer was first seen
    // active. Zero stands for not seen yet, which is why the loop runs on while second is zero.
    for (double waited = 0; waited < 5 && !second; waited += 0.05) {
        game().Wait(0.05);
        if (!first && Active("First"))
            first = waited;
        if (!second && Active("Second"))
            second = waited;
    }
    ASSERT_GT(first, 0);
    // Agrees with the loop's own record: a time was noted for the second offer exactly if it is
    // active now.
    EXPECT_EQ(Active("Second"), second > 0);
    // The first tick only queues; the two that follow take one offer each.
    EXPECT_GE(first, 1.0);
    // One tick lies between the two offers, and the margin of 0.1 covers two steps of the loop.
    EXPECT_NEAR(second - first, 1.0, 0.1);
}

// Dismisses one known offer, one unknown name and an empty name, and expects only the first to
// have any effect.
TEST_F(AdHocOffersTest, ADismissalEndsTheOfferStartsItsCooldownAndIsHeardOnlyForAKnownOffer) {
    StartOffers(Video("Clip"));
    offers().TryUpdateAdHocRewardState("Clip");
    std::vector<std::string> dismissed;
    listener.Listen(AdHocRewardManager::onActiveAdHocRewardStatusChange,
                    [&](const std::string& name) { dismissed.push_back(name); });
    // Moves the clock on after the activation, so the cooldown stamp can be seen to come from the
    // dismissal.
    TimeManager::instance().TimeTravel(5);
    offers().DismissAdHocReward("Clip");
    offers().DismissAdHocReward("Unknown");
    offers().DismissAdHocReward("");
    EXPECT_THAT(dismissed, ElementsAre("Clip"));
    EXPECT_FALSE(Active("Clip"));
    EXPECT_EQ(offers().GetCooldownPeriodStartTimestamp("Clip"), Now());
    // An unknown name must not add a timer to the user's data, even one that holds zero.
    EXPECT_EQ(UserManager::instance().GetTimers()->count("AdHocRewardCooldownStartTimestamp_Unknown"), 0u);
}

TEST_F(AdHocOffersTest, TheOfferStateConditionComparesTheCachedState) {
    StartOffers(Video("Clip"));
    // Builds the condition by hand, so its fields can take values that no loaded config here
    // contains.
    const auto condition = [](const std::string& name, AdHocOfferState state) {
        AdHocOfferPrerequisite prerequisite;
        prerequisite.name = name;
        prerequisite.state = state;
        return prerequisite.Check();
    };
    // An offer nobody knows counts as Inactive, the same answer GetAdHocOfferState gives.
    EXPECT_TRUE(condition("Unknown", AdHocOfferState::Inactive));
    EXPECT_TRUE(condition("Clip", AdHocOfferState::Inactive));
    offers().TryUpdateAdHocRewardState("Clip");
    EXPECT_TRUE(condition("Clip", AdHocOfferState::Active));
    EXPECT_FALSE(condition("Clip", AdHocOfferState::Inactive));
    // An empty name is different from an unknown one: the condition fails whatever state is asked
    // for, and a single warning mentions the name.
    EXPECT_FALSE(condition("", AdHocOfferState::Inactive));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("name")));
}

TEST_F(AdHocOffersTest, TheExchangePriceFollowsItsCurveRoundingHalvesToEvenAndIsClampedAtItsEndAndToAWholeNumber) {
    // Each point is a pair of position and price, and the price between two points lies on the
    // straight line that joins them.
    const auto exchange = [](const std::string& name, const std::string& points) {
        return R"({"$type": "AdHocExchangeOfferConfig", "name": ")" + name +
               R"(", "resource": "Premium", "bonusMultiplier": 3, "segments": )" + points + "}";
    };
    StartOffers(exchange("Hour", "[[0, 10], [3600, 100]]") + "," + exchange("Short", "[[0, 10], [4, 12]]") + "," +
                exchange("Point", "[[0, 10]]") + "," + exchange("Idle", "[[0, 10], [4, 12]]") + "," +
                exchange("Huge", "[[0, 1e12], [10, -1e12]]"));
    // Idle is left out on purpose: it has the same curve as Short, but an offer that was never
    // activated has a price of 0.
    for (const std::string name : {"Hour", "Short", "Point", "Huge"})
        offers().TryUpdateAdHocRewardState(name);
    // Hour at 1800 is halfway: 10 + 90 / 2 = 55, and at 7200 it stays at its last price, 100.
    // Short at 1 gives 10.5 and goes to 10, at 3 gives 11.5 and goes to 12, both to the even
    // neighbour. Point has a single point and so no line, which gives 0. Huge leaves the range of
    // int at both ends and is held at the limits.
    const std::vector<std::tuple<std::string, int, int>> cases = {{"Hour", 1800, 55},
                                                                  {"Hour", 7200, 100},
                                                                  {"Hour", 0, 10},
                                                                  {"Short", 1, 10},
                                                                  {"Short", 3, 12},
                                                                  {"Point", 100, 0},
                                                                  {"Idle", 1, 0},
                                                                  {"Unknown", 1, 0},
                                                                  {"Huge", 0, std::numeric_limits<int>::max()},
                                                                  {"Huge", 10, std::numeric_limits<int>::min()}};
    for (const auto& [name, x, price] : cases)
        EXPECT_EQ(offers().GetInterpolatedExchangeAmount(name, x), price) << name << " at " << x;
    // Asks only that the warning is among those logged, since the calls may log it more than once.
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("must contain at least 2 values")));
}

// Covers a set whose ranges overlap, one that doesn't reach the current level, and one that
// compares an unsupported property.
TEST_F(AdHocOffersTest, ARangeSetPicksTheVideoOfTheFirstRangeThatHoldsThePrestigeLevel) {
    StartOffers(R"({"$type": "AdHocVideoOfferRangeSetConfig", "name": "Levels",
                    "userPropertyToCompareKey": "PrestigeLevel", "rangeSet": [
                    {"rangeStart": 0, "rangeEnd": 10, "rewardVideoName": "A"},
                    {"rangeStart": 10, "rangeEnd": 1e9, "rewardVideoName": "B"},
                    {"rangeStart": 5, "rangeEnd": 1e9, "rewardVideoName": "Overlap"}]},
                   {"$type": "AdHocVideoOfferRangeSetConfig", "name": "Late",
                    "userPropertyToCompareKey": "PrestigeLevel",
                    "rangeSet": [{"rangeStart": 1, "rangeEnd": 2, "rewardVideoName": "A"}]},
                   {"$type": "AdHocVideoOfferRangeSetConfig", "name": "Odd", "userPropertyToCompareKey": "Gold",
                    "rangeSet": [{"rangeStart": 0, "rangeEnd": 10, "rewardVideoName": "A"}]})");
    // Asks the config anew on each call, so the video follows the prestige level set just before.
    const auto video = [](const std::string& name) {
        return std::dynamic_pointer_cast<IVideoOfferConfig>(offers().GetOffer(name))->GetRewardVideoName();
    };
    // A range holds its start but not its end: level 9 is still in A and level 10 is already in B.
    // Overlap covers both levels as well, but stands last in the list and is never picked.
    const std::vector<std::pair<int, std::string>> cases = {{0, "A"}, {9, "A"}, {10, "B"}, {4000, "B"}};
    for (const auto& [level, name] : cases) {
        prestige().GetPrestigeModel()->prestigeLevel = level;
        EXPECT_EQ(video("Levels"), name) << level;
    }
    // Late begins at level 1, so level 0 finds no range and the name is empty. Odd also gives an
    // empty name, but logs an error because its key can't be compared.
    prestige().GetPrestigeModel()->prestigeLevel = 0;
    EXPECT_EQ(video("Late"), "");
    EXPECT_EQ(video("Odd"), "");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("User property key \"Gold\" is not supported by AdHocVideoOfferRangeSetConfig."));
    // A range set counts as eligible without its conditions being asked.
    EXPECT_EQ(offers().GetEligibleOfferThatContains("Lev"), offers().GetOffer("Levels"));
}

// The surplus is what a worker holds beyond the cards needed for the next level, and a worker
// whose surplus is below the trade's count can't pay.
TEST_F(AdHocOffersTest, TheCardTradeTakesCardsOfTheWorkerWithTheLargestSurplusOfAtLeastItsCount) {
    constexpr const char* TRADE = R"({"$type": "WorkerCardsForWorkersAdHocTradeOfferConfig",
        "name": "TradeWorkerCardsForWorkers", "workerCardCount": 5, "workersAmount": 1500})";
    // At level 1 the next level takes 2 cards: surpluses of 4 and 7.
    StartOffers(TRADE, R"("workers": {"Bram": {"cards": 6}, "Tilly": {"cards": 9}})");
    const auto trade =
        std::dynamic_pointer_cast<AdHocTradeOfferConfig>(offers().GetOffer("TradeWorkerCardsForWorkers"));
    ASSERT_TRUE(trade);
    const auto cost = std::dynamic_pointer_cast<WorkerCardCost>(trade->GetCost());
    ASSERT_TRUE(cost);
    // Tilly has 9 - 2 = 7 to spare and pays. Bram's 6 - 2 = 4 would not cover the 5 cards.
    EXPECT_EQ(cost->workerName, "Tilly");
    EXPECT_EQ(cost->amount, 5);
    // Each call builds a new cost from the present cards, so a caller should keep the one it got
    // if it needs the same object twice.
    EXPECT_NE(trade->GetCost(), trade->GetCost());
    // The argument multiplies the reward: 2 times 1500 is shown as 3,000.
    EXPECT_EQ(trade->LocalizeRewardAmount(2), "3,000");
    EXPECT_EQ(trade->LocalizeRewardAmount(1), "1,500");
    EXPECT_TRUE(trade->GetCostIcon());

    // Bram falls to 5 cards and Tilly to 6, surpluses of 3 and 4. With nobody reaching 5 there is
    // no cost, and its text, icon and prefab are empty too.
    workers().ModifyWorkerCards("Bram", -1);
    workers().ModifyWorkerCards("Tilly", -3);
    EXPECT_FALSE(trade->GetCost());
    EXPECT_EQ(trade->LocalizeCostDescription(), "");
    EXPECT_FALSE(trade->GetCostIcon());
    EXPECT_FALSE(trade->GetCostPrefab());
}

// The trade's message names what it takes and gives as the language joins a number and its word: English and German
// keep them on one line, Chinese writes them together, "1,500面包".
class AdHocTradeWordingTest : public AdHocOffersTest,
                              public WithParamInterface<std::tuple<const char*, const char*>> {};

// Runs once for each language in the list below, with the text expected in that language.
TEST_P(AdHocTradeWordingTest, JoinsTheAmountAndItsNameAsTheLanguageDoes) {
    const auto& [language, reward] = GetParam();
    // The language has to be chosen before the game starts, so that it comes up with the right
    // texts.
    options.language = language;
    StartOffers(R"({"$type": "WorkerCardsForWorkersAdHocTradeOfferConfig", "name": "TradeWorkerCardsForWorkers",
        "workerCardCount": 5, "workersAmount": 1500})");
    const auto trade =
        std::dynamic_pointer_cast<AdHocTradeOfferConfig>(offers().GetOffer("TradeWorkerCardsForWorkers"));
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->LocalizeRewardDescription(1), reward);
}

// The expected texts also fix the grouping mark, a comma or a point, and the no-break space
// between number and word. The language becomes the end of the test's name, so it must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, AdHocTradeWordingTest,
                         Values(std::tuple{"English", "1,500\u00a0Bread"}, std::tuple{"German", "1.500\u00a0Brot"},
                                std::tuple{"ChineseSimplified", "1,500面包"}),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

// Both callbacks write into one list, so a second call or a call of the wrong one would show up
// beside the expected entry.
TEST_F(AdHocOffersTest, AnOffersVideoCallsBackOnceWithWhatItsViewReallyCameTo) {
    SetConfig("RewardVideosConfig", R"({"rewardVideos": [{"name": "Clip", "rewards": [
        {"$type": "ResourceReward", "resourceName": "Premium", "amount": 5}]}]})");
    StartOffers(Video("Offer", R"("placementName": "Board")"));
    const auto offer = std::dynamic_pointer_cast<IVideoOfferConfig>(offers().GetOffer("Offer"));
    std::vector<std::string> heard;
    // Plays one view to its end. The result says only whether a video was started; how it ended is
    // read from heard after the wait.
    const auto watch = [&](VideoAnswer answer) {
        local().ads.answer = answer;
        heard.clear();
        const bool started = offers().TryWatchAdHocVideoForReward(
            offer, [&](const Rewards& rewards) { heard.push_back(fmt::format("rewards {}", rewards.size())); },
            [&](const std::string& error) { heard.push_back(error); });
        game().Wait(3);
        return started;
    };
    // Both of these answers count as a full view, and each calls back with the one reward of the
    // clip.
    for (const VideoAnswer answer : {VideoAnswer::Watch, VideoAnswer::ClosedFirst}) {
        EXPECT_TRUE(watch(answer));
        EXPECT_THAT(heard, ElementsAre("rewards 1"));
    }
    // Two full views at 5 Premium each.
    EXPECT_EQ(Amount("Premium"), 10);
    // These views do start, so the call returns true, and the failure arrives later through the
    // error callback with nothing paid.
    for (const VideoAnswer answer : {VideoAnswer::Close, VideoAnswer::Fail}) {
        EXPECT_TRUE(watch(answer));
        EXPECT_THAT(heard, ElementsAre("Failed to complete the reward video offer: Offer"));
    }
    EXPECT_EQ(Amount("Premium"), 10);

    // Without an offer the call is refused before any callback is needed, so null callbacks do
    // here.
    EXPECT_FALSE(offers().TryWatchAdHocVideoForReward(nullptr, nullptr, nullptr));
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre("Failed to process AdHocRewardManager.TryWatchAdHocVideoForReward; offerConfig is not set"));
    local().ads.videosAvailable = false;
    // With no video to play the call returns false and neither callback runs, so a caller must act
    // on the result itself.
    EXPECT_FALSE(watch(VideoAnswer::Watch));
    EXPECT_THAT(heard, IsEmpty());
}
