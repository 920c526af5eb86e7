// The progression leaderboard against the embedded backend: the score handed on, the position read back, and the
// soft wall's exit that grants the place's rewards.
#include "engine/assets/AssetSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/ProgressionLeaderboardDialog.h"
#include "framework/config/JsonUtil.h"
#include "progression/ProgressionTest.h"
#include "rewards/views/RewardCell.h"
#include "services/backend/PlayFabManager.h"
#include "services/publisher/PellavanceManager.h"
#include "services/session/SessionManager.h"
#include "support/ListRows.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"

using namespace testing;

namespace {

// A bare JSON member without braces, to be put into a level's settings, where more members may
// follow it after a comma.
constexpr const char* OWN_NAME = R"("leaderboardName": "wallcrowns")";
/// The score of so many tokens: the tie-break of the soft wall's score has run out long since.
constexpr double Packed(double tokens) {
    return tokens * ProgressionLeaderboardScore::PRIMARY_SCORE_BUFF;
}

} // namespace

// Plays against the backend inside the test, so a test can read what the server stores, count
// requests and make them fail. By default the first level names its own statistic, "wallcrowns",
// while the general configuration says "crowns"; a score under the wrong name is therefore
// noticed.
class ProgressionLeaderboardTest : public ProgressionTest {
protected:
    ProgressionLeaderboardTest() {
        // The two seconds between a confirmed score and the question for the place are what the
        // timing of the position test rests on.
        SetConfig("LeaderboardConfig", R"({"getAfterUpdateWaitPeriod": 2, "useShortLeaderboard": false})");
        SetLeaderboard();
        SetLevels({OWN_NAME, ""});
    }

    /// A count of 0 asks for no position.
    void SetLeaderboard(const std::string& members = {}, int aroundPlayerResultsCount = 5, bool hasTierRewards = true) {
        // An empty `to` leaves maxPosition out, which makes the tier open-ended: tier(11, "", 1)
        // covers place 11 and all after it.
        const auto tier = [](int from, const std::string& to, int premium) {
            return fmt::format(R"({{"minPosition": {}{}, "rewards": [{{"$type": "ResourceReward",
                                   "resourceName": "Premium", "amount": {}}}]}})",
                               from, to.empty() ? "" : ", \"maxPosition\": " + to, premium);
        };
        // Writes the whole configuration anew, so nothing of an earlier call stays. Place 1 pays
        // 100 Premium, places 2 to 10 pay 10 and the rest 1, so the amount granted tells which
        // tier was used. `members` is raw JSON that goes in at the end, after a comma of its own.
        SetConfig("ProgressionLeaderboardConfig",
                  fmt::format(R"({{"leaderboardName": "crowns", "scoreType": "SoftWallProgressionLeaderboardScore",
                                  "aroundPlayerResultsCount": {}, "hasTierRewards": {}, "tiers": [{}, {}, {}]{}{}}})",
                              aroundPlayerResultsCount, hasTierRewards, tier(1, "1", 100), tier(2, "10", 10),
                              tier(11, "", 1), members.empty() ? "" : ", ", members));
    }

    static ProgressionLeaderboardManager& leaderboard() { return ProgressionLeaderboardManager::instance(); }
    LocalBackend& backend() { return local().backend; }

    /// Another player, with so many tokens on the statistic.
    void AddRival(const std::string& statistic, double tokens) {
        BackendStore& store = backend().store();
        // Each call opens a new account, so calling it twice gives two rivals, even with the same
        // tokens.
        store.SetStatistic(store.CreateAccount(), statistic, Packed(tokens), false);
    }
    /// What the server holds of the player on the statistic.
    std::optional<double> StoredScore(const std::string& statistic) {
        // The id is asked for at each call, so the row looked up belongs to whoever is signed in
        // at that moment.
        const std::string id = PlayFabManager::instance().playFabId();
        for (const LeaderboardEntry& row : backend().store().GetRanking(statistic))
            if (row.PlayFabId == id)
                return row.StatValue;
        // Having no row is kept apart from having a score of 0.
        return std::nullopt;
    }
    // The comparison is exact, and an empty optional equals no number, so a score that has not
    // arrived yet simply keeps the wait going, for at most thirty seconds.
    bool WaitForStoredScore(const std::string& statistic, double score) {
        return game().WaitUntil([&] { return StoredScore(statistic) == score; }, 30);
    }
};

TEST_F(ProgressionLeaderboardTest, EachChangeOfTheTokensHandsInTheWholeCountUnderTheLevelsOwnName) {
    Start();
    ASSERT_TRUE(leaderboard().IsEnabledAndUnlocked());
    EXPECT_EQ(leaderboard().GetLeaderboardName(true, true), "wallcrowns");
    EXPECT_EQ(leaderboard().GetLeaderboardName(false, false), "crowns");

    // The count as a whole is sent, not the change: 3 tokens less 1 are stored as 2. The lower
    // score also has to replace the higher one.
    Give("LeaderboardToken", 3);
    EXPECT_TRUE(WaitForStoredScore("wallcrowns", Packed(3)));
    Give("LeaderboardToken", -1);
    EXPECT_TRUE(WaitForStoredScore("wallcrowns", Packed(2)));

    // Neither of the other two resources may cause an update. The count is taken first and
    // compared after three seconds, which leaves a wrong request time to go out.
    const int sent = backend().GetRequestCount("UpdatePlayerStatistics");
    Give("Points", 50);
    Give("Workers", 5);
    game().Wait(3);
    EXPECT_EQ(backend().GetRequestCount("UpdatePlayerStatistics"), sent);
    EXPECT_THAT(backend().store().GetRanking("crowns"), IsEmpty());
}

TEST_F(ProgressionLeaderboardTest, ALockedLeaderboardSendsNothing) {
    // The game starts below level 2, so the leaderboard is still locked when the tokens come in.
    SetLeaderboard(R"("unlockLevel": 2)");
    Start();
    EXPECT_FALSE(leaderboard().IsUnlocked());
    Give("LeaderboardToken", 3);
    game().Wait(5);
    EXPECT_EQ(StoredScore("wallcrowns"), std::nullopt);
    EXPECT_EQ(backend().GetRequestCount("UpdatePlayerStatistics"), 0);
}

TEST_F(ProgressionLeaderboardTest, AConfirmedScoreIsFollowedByThePlayersPlaceOnceTheServerHadTimeToSortIt) {
    Start();
    AddRival("wallcrowns", 10);
    // Counted before the tokens are given, so that the one request this score causes can be told
    // from any made at the start.
    const int asked = backend().GetRequestCount("GetLeaderboardAroundPlayer");
    Give("LeaderboardToken", 3);
    ASSERT_TRUE(game().WaitUntil([] { return leaderboard().isWaitingForLatestPosition(); }, 30));
    EXPECT_TRUE(StoredScore("wallcrowns"));
    // 1.5 seconds is still inside the configured wait of 2, so the score is stored but the place
    // has not been asked for.
    game().Wait(1.5);
    EXPECT_EQ(backend().GetRequestCount("GetLeaderboardAroundPlayer"), asked);

    ASSERT_TRUE(game().WaitUntil([] { return !leaderboard().isWaitingForLatestPosition(); }, 10));
    EXPECT_EQ(backend().GetRequestCount("GetLeaderboardAroundPlayer"), asked + 1);
    EXPECT_FALSE(leaderboard().latestPositionRequestFailed());
    // The rival's 10 tokens beat the player's 3, which gives place 2. That lies in the range 2 to
    // 10, the second tier; GetCurrentTier counts from 1.
    EXPECT_EQ(leaderboard().GetCurrentPosition(), 2);
    EXPECT_EQ(leaderboard().GetCurrentTier(), 2);
    EXPECT_DOUBLE_EQ(leaderboard().GetCurrentScore(), 3);

    // The next change remembers where the player stood before it.
    Give("LeaderboardToken", 20);
    // Read before any answer can arrive: the old place is kept at the moment of the change. The 20
    // more make 23 tokens, which then pass the rival's 10.
    EXPECT_EQ(leaderboard().GetLastPosition(), 2);
    ASSERT_TRUE(game().WaitUntil([] { return leaderboard().GetCurrentPosition() == 1; }, 30));
    EXPECT_EQ(leaderboard().GetCurrentTier(), 1);
}

TEST_F(ProgressionLeaderboardTest, APositionRequestThatFailsOrCannotBeMadeEndsTheWait) {
    struct Case {
        std::string name;
        int aroundPlayerResultsCount;
        bool failsAtTheServer;
    };
    // The first case reaches the server and is refused there. In the second the count of 0 leaves
    // nothing to request, so it has to end without an answer ever coming.
    for (const Case& c : std::vector<Case>{{"refused by the server", 5, true}, {"nothing to ask for", 0, false}}) {
        SCOPED_TRACE(c.name);
        SetLeaderboard({}, c.aroundPlayerResultsCount);
        Start();
        game().Wait(3);
        if (c.failsAtTheServer)
            backend().Fail("GetLeaderboardAroundPlayer", BackendErrorCode::ServiceUnavailable, 3);
        leaderboard().GetLeaderboardPosition(0);
        // A request that cannot be made is given up at once.
        EXPECT_EQ(leaderboard().isWaitingForLatestPosition(), c.failsAtTheServer);
        ASSERT_TRUE(game().WaitUntil([] { return !leaderboard().isWaitingForLatestPosition(); }, 10));
        // Giving up a request that cannot be made does not count as a failure; a refusal by the
        // server does.
        EXPECT_EQ(leaderboard().latestPositionRequestFailed(), c.failsAtTheServer);
        log.TakeWarnings();

        // Nothing is left blocked: the next request goes out and is answered.
        const int asked = backend().GetRequestCount("GetLeaderboardAroundPlayer");
        leaderboard().GetLeaderboardPosition(0);
        ASSERT_TRUE(game().WaitUntil([] { return !leaderboard().isWaitingForLatestPosition(); }, 10));
        // With a count of 0 the number of requests stays the same, since this call too is given
        // up. After the refusal exactly one more goes out: the three failures set above are used
        // up by then.
        EXPECT_EQ(backend().GetRequestCount("GetLeaderboardAroundPlayer"), asked + (c.failsAtTheServer ? 1 : 0));
        EXPECT_FALSE(leaderboard().latestPositionRequestFailed());
        log.TakeWarnings();
        log.TakeErrors();
    }
}

TEST_F(ProgressionLeaderboardTest, LeavingTheSoftWallGrantsThePlacesRewardsOnceAlsoAfterAFailedRequest) {
    // The whole way runs twice, with and without failing requests, and must end in the same
    // amounts.
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "a request fails" : "every request is answered");
        // The single level is a soft wall, so the player stands at the end of the game with the
        // tokens earned there.
        SetLevels({std::string(OWN_NAME) + R"(, "isSoftWall": true, "questDifficultyProgression": [1])"});
        Start();
        // Two places behind: the second tier.
        AddRival("wallcrowns", 10 + failing);
        // The rival has 10 tokens, or 11 in the failing round, since the bool adds 1. Either way
        // the player's 3 stay behind, in the tier that pays 10 Premium.
        Give("LeaderboardToken", 3);
        ASSERT_TRUE(WaitForStoredScore("wallcrowns", Packed(3)));
        const double premium = Amount("Premium");

        // The former wall becomes an ordinary level and another follows it, so the next launch
        // finds a way out of the wall.
        SetLevels({std::string(OWN_NAME) + R"(, "questDifficultyProgression": [1])", ""});
        // The player quits once at the announcement, which comes before anything is granted.
        for (int launch = 0; launch < 2; ++launch) {
            // The failures are set only for the first launch. The second one finds a server that
            // answers and has to come to the same announcement.
            Launch([&] {
                if (failing && launch == 0)
                    backend().Fail("GetLeaderboardAroundPlayer", BackendErrorCode::ServiceUnavailable, 3);
            });
            ASSERT_TRUE(game().WaitUntil([] { return TopDialog() == "ConfirmDialog"; }, 25));
            // Until the player accepts, the amounts and the wall are as before. Quitting at the
            // dialog therefore loses nothing and grants nothing.
            EXPECT_EQ(Amount("Premium"), premium);
            EXPECT_TRUE(prestige().IsSoftWallActive());
            EXPECT_EQ(SessionManager::instance().alertKey(), "");
            // Three failed attempts of one request, then one that is answered.
            if (launch == 0)
                EXPECT_EQ(backend().GetRequestCount("GetLeaderboardAroundPlayer") >= 4, failing);
        }
        game().Wait(0.5);
        game().Tap("AcceptButton");
        // Accepting grants the 10 Premium of the second tier, takes the tokens and opens the wall,
        // and the game then restarts. The amounts are read after that restart.
        AwaitRestart();
        EXPECT_EQ(Amount("Premium"), premium + 10);
        EXPECT_EQ(Amount("LeaderboardToken"), 0);
        EXPECT_FALSE(prestige().IsSoftWallActive());

        // One more launch after the exit: the Premium must not be granted a second time.
        Relaunch();
        game().Wait(3);
        EXPECT_EQ(Amount("Premium"), premium + 10);
        log.TakeWarnings();
        log.TakeErrors();
    }
}

TEST_F(ProgressionLeaderboardTest, WithoutAPlaceInTimeTheSoftWallStaysAndTheGameOffersARestart) {
    SetLevels({std::string(OWN_NAME) + R"(, "isSoftWall": true, "questDifficultyProgression": [1])"});
    Start();
    Give("LeaderboardToken", 3);
    ASSERT_TRUE(WaitForStoredScore("wallcrowns", Packed(3)));
    const double premium = Amount("Premium");

    SetLevels({std::string(OWN_NAME) + R"(, "questDifficultyProgression": [1])", ""});
    // A thousand failures are far more than this test can use up, so no attempt gets a place.
    Launch([&] { backend().Fail("GetLeaderboardAroundPlayer", BackendErrorCode::ServiceUnavailable, 1000); });
    // The game has to keep trying for 25 seconds without an alert and then give up within the next
    // 15.
    game().Wait(25);
    EXPECT_EQ(SessionManager::instance().alertKey(), "") << "still asking";
    ASSERT_TRUE(game().WaitUntil([] { return SessionManager::instance().alertKey() == "ConnectionError"; }, 15));
    // The wall, the tokens and the Premium are untouched, so the exit can be tried again after the
    // restart that the alert offers.
    EXPECT_TRUE(prestige().IsSoftWallActive());
    EXPECT_EQ(Amount("LeaderboardToken"), 3);
    EXPECT_EQ(Amount("Premium"), premium);
    log.TakeWarnings();
    log.TakeErrors();
}

TEST_F(ProgressionLeaderboardTest, TheDialogShowsThePlaceTheTierItEarnsAndEveryTier) {
    Start();
    // Clears whatever the start may have opened, so that the dialog shown next stands alone.
    ViewManager::instance().CloseAllDialogs();
    const auto* dialog = DialogHelper::DisplayProgressionLeaderboardDialog(false);
    ASSERT_TRUE(dialog);
    game().Wait(1);
    EXPECT_EQ(dialog->positionText->plainText(), "Your place: none yet") << "in words, before the first score";
    // Without a score there is no place, so the icon is the default one and no tier is shown as
    // the player's.
    EXPECT_EQ(dialog->positionIcon->sprite, dialog->defaultPositionSprite);
    EXPECT_FALSE(dialog->currentTierCell->node().activeSelf());
    EXPECT_FALSE(dialog->timerPanel->activeSelf());
    ASSERT_TRUE(dialog->tierCellLayout);
    std::vector<std::string> labels;
    // The third tier was configured without a maximum and is therefore labelled "#11+" instead of
    // with a range.
    for (const auto* cell : dialog->tierCellLayout->GetCells())
        labels.push_back(cell->label->plainText());
    EXPECT_THAT(labels, ElementsAre("#1", "#2 - #10", "#11+"));
    ViewManager::instance().CloseAllDialogs();

    AddRival("wallcrowns", 10);
    Give("LeaderboardToken", 3);
    ASSERT_TRUE(game().WaitUntil([] { return leaderboard().GetCurrentPosition() == 2; }, 30));
    // The dialog is opened anew and the pointer replaced, because the one from before belongs to a
    // dialog that has been closed.
    dialog = DialogHelper::DisplayProgressionLeaderboardDialog(false);
    game().Wait(1);
    EXPECT_EQ(dialog->positionText->plainText(), "Your place: 2");
    // Place 2 takes the second sprite, at index 1. The size is asserted first, as the next line
    // would otherwise read past the end.
    ASSERT_GE(dialog->positionSprites.size(), 2u);
    EXPECT_EQ(dialog->positionIcon->sprite, dialog->positionSprites[1]);
    ASSERT_TRUE(dialog->currentTierCell->node().activeSelf());
    // A tier whose first reward is not a parcel of the inbox shows its places and nothing else.
    EXPECT_EQ(dialog->currentTierCell->label->plainText(), "#2 - #10");
    // tierIndex counts from 0, unlike GetCurrentTier, which gives 2 for this same tier.
    EXPECT_EQ(dialog->currentTierCell->data->tierIndex, 1);
}

TEST_F(ProgressionLeaderboardTest, WithoutTierRewardsTheDialogShowsNoTiers) {
    // The three tiers are still in the configuration; the flag alone has to hide both the current
    // tier and the list.
    SetLeaderboard({}, 5, false);
    Start();
    ViewManager::instance().CloseAllDialogs();
    const auto* dialog = DialogHelper::DisplayProgressionLeaderboardDialog(false);
    ASSERT_TRUE(dialog);
    game().Wait(1);
    EXPECT_FALSE(dialog->currentTierCell->node().activeSelf());
    EXPECT_FALSE(dialog->tierCellLayout->node().activeSelf());
}

TEST_F(ProgressionLeaderboardTest, TheCurrentTierKeepsNothingOfTheTierItShowedBefore) {
    Start();
    ViewManager::instance().CloseAllDialogs();
    auto* dialog = DialogHelper::DisplayProgressionLeaderboardDialog(false);
    ASSERT_TRUE(dialog);
    // One and the same cell is filled again and again below, as happens when the player's place
    // changes while the dialog is open.
    ProgressionLeaderboardTierCell* cell = &*dialog->currentTierCell;
    // Goes through the real configuration's parser, so the rewards get their types from "$type"
    // just as configured ones do. The range is fixed at place 1, and only the rewards differ.
    const auto tier = [](const std::string& rewards) {
        const auto config = JsonUtil::DeserializeObject<ProgressionLeaderboardTierConfig>(
            R"({"minPosition": 1, "maxPosition": 1, "rewards": )" + rewards + "}");
        auto data = std::make_shared<ProgressionLeaderboardTierCellData>();
        data->rangeMin = config->minPosition;
        data->rangeMax = config->maxPosition;
        data->rewards = config->rewards;
        return data;
    };
    // The place moves from a tier that posts a chest to one that pays plain rewards: the first is pictured with its
    // amount, and the line tells only the others, so that no reward is counted twice.
    cell->Populate(tier(R"([{"$type": "InboxReward", "customNameKey": "ProgressionTierName_1",
                              "customDescriptionKey": "ProgressionTierReward_1",
                              "reward": {"$type": "ResourceReward", "resourceName": "Premium", "amount": 5}}])"));
    // Makes sure that the chest has left a text behind; without it, the empty line expected of the
    // next tier would prove nothing.
    ASSERT_TRUE(cell->description->node().activeSelf());
    EXPECT_NE(cell->description->plainText(), "");
    const std::string gems = R"({"$type": "ResourceReward", "resourceName": "Premium", "amount": 5})";
    const std::string bread = R"({"$type": "ResourceReward", "resourceName": "Workers", "amount": 600})";
    const std::string coins = R"({"$type": "ResourceReward", "resourceName": "CityCoin", "amount": 70})";
    // Lists the rewards and the amounts that the line must tell. With gems, bread and coins it has
    // "+600 " and "+70 ", but not the 5 gems. The closing space keeps "+70 " from matching a
    // longer number such as 700.
    for (const auto& [rewards, told] :
         {std::pair{"[" + gems + "]", std::vector<std::string>{}},
          std::pair{"[" + gems + ", " + bread + "]", std::vector<std::string>{"+600 "}},
          std::pair{"[" + gems + ", " + bread + ", " + coins + "]", std::vector<std::string>{"+600 ", "+70 "}}}) {
        SCOPED_TRACE(rewards);
        cell->Populate(tier(rewards));
        EXPECT_EQ(cell->label->plainText(), "#1");
        ASSERT_TRUE(cell->rewardCell);
        // The picture must show the very reward object that comes first in the data, not one left
        // from the tier before.
        EXPECT_EQ(cell->rewardCell->reward(), cell->data->rewards.front());
        const std::string line = cell->description->plainText();
        EXPECT_EQ(line.find("+5 "), std::string::npos) << line;
        for (const std::string& amount : told)
            EXPECT_NE(line.find(amount), std::string::npos) << line;
        // With a single reward nothing is left to tell, so the chest's text has to be cleared as
        // well.
        if (told.empty())
            EXPECT_EQ(line, "");
    }
}

TEST(ProgressionLeaderboardTierCellTest, ARangeIsLabelledByItsEnds) {
    EXPECT_EQ(ProgressionLeaderboardTierCell::FormatRange(1, 1), "#1");
    EXPECT_EQ(ProgressionLeaderboardTierCell::FormatRange(2, 10), "#2 - #10");
    // INT_MAX stands for no upper end. Equal ends shrink to one place, and thousands are set apart
    // by commas.
    EXPECT_EQ(ProgressionLeaderboardTierCell::FormatRange(11, INT_MAX), "#11+");
    EXPECT_EQ(ProgressionLeaderboardTierCell::FormatRange(1001, 25000), "#1,001 - #25,000");
}

TEST_F(ProgressionLeaderboardTest, EachRowShowsItsTokensAndOnlyTheGuestsOwnRowInvitesToSignIn) {
    // Of the shipped tutorials only the invitation, which the narrator tells.
    const std::string invitation(ProgressionLeaderboardEntryCell::leaderboardPellSignTutorialName);
    // The tutorial comes from the shipped file rather than a copy in the test, so a change to it
    // is tested too.
    const Json shipped = Json::Parse(*ReadWholeFile(ProgramFolder() / "assets/data/config/TutorialsConfig.json"));
    Json::Array kept;
    for (const Json& tutorial : shipped["tutorials"].items())
        if (tutorial["name"].AsString() == invitation)
            kept.push_back(tutorial);
    // Exactly one must be left. If the tutorial were renamed in the file, the test would stop here
    // and not at a dialog that never opens.
    ASSERT_EQ(kept.size(), 1u);
    // The tutorials have to run for the invitation to appear; all others were left out above so
    // that none gets in its way.
    options.skipTutorials = false;
    SetConfig("TutorialsConfig", Json::MakeObject({{"tutorials", Json::MakeArray(std::move(kept))}}).Dump());
    Start();
    AddRival("wallcrowns", 10);
    Give("LeaderboardToken", 3);
    ASSERT_TRUE(game().WaitUntil([] { return leaderboard().GetCurrentPosition() == 2; }, 30));
    ViewManager::instance().CloseAllDialogs();
    const auto* dialog = DialogHelper::DisplayProgressionLeaderboardDialog(false);
    ASSERT_TRUE(dialog);
    // Waits for both rows, the rival's and the player's, since the list may fill after the dialog
    // has opened.
    ASSERT_TRUE(game().WaitUntil([&] { return dialog->cellLayout->GetCells().size() == 2; }, 10));
    const bool guest = PellavanceManager::instance().isGuest();
    // For a signed-in player the loop below would expect no button on any row and pass without
    // testing the invitation.
    ASSERT_TRUE(guest) << "a new player plays as a guest";
    std::vector<std::string> scores;
    for (const auto* cell : dialog->cellLayout->GetCells()) {
        scores.push_back(cell->scoreText->plainText());
        EXPECT_EQ(cell->pellSignInfoButton->node().activeSelf(), guest && cell->isCurrentUser());
    }
    // The tokens are shown unpacked and from the best down, so the player's own row is the second.
    EXPECT_THAT(scores, ElementsAre("10", "3"));

    // The handler is called directly on the player's row, so where the button lies on the screen
    // does not matter.
    for (auto* cell : dialog->cellLayout->GetCells())
        if (cell->isCurrentUser())
            cell->OnPellSignInfoButtonClicked();
    EXPECT_TRUE(game().WaitUntil([] { return TopDialog() == "NarratorDialog"; }, 5));
    EXPECT_TRUE(TutorialManager::instance().IsTutorialActive(invitation));
}

// The list shows whole rows at both its edges, with the player's row in view, upright and in the low landscape
// dialog, whether it opens at its top, at its foot with the gap's dots above the player's neighbours, or centred
// exactly on the player's row far behind the best.
TEST_F(ProgressionLeaderboardTest, TheListOpensWithWholeRowsAtItsEdges) {
    options.language = "ChineseSimplified";
    // `index` counts from 0, so place 4 is index 3. The tokens are packed as the server would hold
    // them.
    const auto entry = [](const std::string& id, int index, double tokens) {
        auto row = std::make_shared<LeaderboardEntryModel>();
        row->Sanitize(id, "Rival", index, Packed(tokens));
        return row;
    };
    for (const Platform platform : {Platform::Android, Platform::Web}) {
        // Set before Start, so that each platform gets a game of its own, with its own shape of
        // dialog.
        options.game.platform = platform;
        Start();
        for (const int place : {4, 9, 1234}) {
            SCOPED_TRACE(std::string(GetPlatformName(platform)) + " at place " + std::to_string(place));
            // The client's cache as the service answers: the best ten, and the player's neighbours.
            const std::string own = PlayFabManager::instance().playFabId();
            LeaderboardEntries best, around;
            // Ten rows with 500 down to 491 tokens. For places 4 and 9 one of them is the
            // player's, at index 3 or 8.
            for (int index = 0; index < 10; ++index)
                best.push_back(entry(index == place - 1 ? own : fmt::format("R{}", index), index, 500 - index));
            // Runs only for the far place: 1234 gives the indexes 1231 to 1235 with 269 down to
            // 265 tokens, two neighbours on either side of the player at 1233. All lie below the
            // 491 of the tenth row, so the order holds.
            for (int index = place - 3; place > 10 && index <= place + 1; ++index)
                around.push_back(entry(index == place - 1 ? own : fmt::format("N{}", index), index, 1500 - index));
            // A player among the best ten is the same entry in both lists, so the dialog has one
            // row for them and not two.
            if (place <= 10)
                around.push_back(best[size_t(place - 1)]);
            const auto model =
                LeaderboardManager::instance().GetLeaderboardModel(leaderboard().GetLeaderboardName(true, true), true);
            // The lists are put straight into the model, so no accounts have to be made for more
            // than a thousand places.
            model->SetGlobalEntries(best);
            model->SetAroundPlayerEntries(around);
            // Closing the old dialog makes the list open afresh for each place, since its first
            // scroll position is what is tested.
            ViewManager::instance().CloseAllDialogs();
            const auto* dialog = DialogHelper::DisplayProgressionLeaderboardDialog(false);
            ASSERT_TRUE(dialog);
            game().Wait(1);
            // The parent of the scrolled content is the window through which the rows are seen;
            // all rows are measured against it in world coordinates.
            const Rect shown = dialog->scrollRect->content->parent()->worldBounds();
            int players = 0;
            for (const auto* cell : dialog->cellLayout->GetCells()) {
                const Rect row = cell->node().worldBounds();
                // Holds a value only if one of the window's edges runs through the row. Rows
                // wholly outside pass, as being scrolled away is no cut.
                const std::optional<float> cut = EdgeThrough(row, shown);
                EXPECT_FALSE(cut) << cell->node().path() << " " << (cell->nameText ? cell->nameText->plainText() : "")
                                  << " is cut at " << cut.value_or(0);
                if (!cell->isCurrentUser())
                    continue;
                ++players;
                // The player's row must be wholly inside, which the check for cuts alone would not
                // tell, as it lets rows outside pass.
                EXPECT_TRUE(row.y >= shown.y && row.max().y <= shown.max().y);
                // Centred where the rows below the player reach the list's foot.
                if (place > 10 && platform == Platform::Web)
                    EXPECT_NEAR(row.center().y, shown.center().y, 0.5f);
            }
            // If the player's row were missing, the checks on it would never have run; if it were
            // there twice, the two lists would have been joined wrongly.
            EXPECT_EQ(players, 1);
        }
    }
}
