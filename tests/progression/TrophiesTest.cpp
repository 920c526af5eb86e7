/*
 * Checks trophies and quests on their way from configuration and save through measuring and
 * claiming to the cells and dialogs that show them. Trophy tests mostly raise the statistic Laps,
 * wait until the manager has measured it and then claim. Quest tests earn Workers instead, which
 * the quests on offer count at once. Both suites are names for the same fixture, so configuration
 * has to be set before Start or Relaunch. Rewards are checked through the player's amounts, which
 * show both a missing and a double payment.
 */
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/config/JsonUtil.h"
#include "framework/game/GameManager.h"
#include "framework/util/StringUtil.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "progression/ProgressionTest.h"
#include "progression/objectives/StatisticObjective.h"
#include "progression/quests/QuestHelper.h"
#include "progression/quests/QuestTrophyConfig.h"
#include "progression/trophies/views/QuestCompleteDialog.h"
#include "progression/trophies/views/TrophiesButtonNotificationDot.h"
#include "progression/trophies/views/TrophiesDialog.h"
#include "progression/trophies/views/TrophyCell.h"
#include "progression/trophies/views/TrophyTierCell.h"
#include "rewards/BundleReward.h"
#include "rewards/ResourceRangeReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/views/RewardCell.h"
#include "state/models/TrophyModels.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/progress/ProgressBarBehaviour.h"

using namespace testing;
using TrophyType::QUEST;
using TrophyType::TROPHY;

namespace {

/// Its tiers want 1, 2 and 3 laps, and pay 10, 20 and 30 Workers.
std::string Trophy(const std::string& name, const std::string& members = {}, const char* type = "DefaultTrophyConfig") {
    std::string objectives;
    std::string rewards;
    for (const int tier : {1, 2, 3}) {
        // The comma goes in front of the second and third entries, since JSON allows none after
        // the last.
        const char* comma = tier > 1 ? "," : "";
        objectives += fmt::format(R"({}{{"$type": "StatisticObjective", "name": "Laps", "type": "Day", "value": {}}})",
                                  comma, tier);
        rewards += fmt::format(R"({}{{"$type": "ResourceReward", "resourceName": "Workers", "amount": {}}})", comma,
                               tier * 10);
    }
    // `members` stands in the middle of the object, so it has to end with a comma, as in
    // `"secret": true,`. This differs from Quest, whose members are merged and take no comma at
    // the end.
    return fmt::format(R"({{"$type": "{}", "name": "{}", {} "objectives": [{}], "rewards": [{}]}})", type, name,
                       members, objectives, rewards);
}

} // namespace

using TrophiesTest = ProgressionTest;
using QuestsTest = ProgressionTest;

TEST_F(TrophiesTest, ATierIsClaimedOnceInOrderAndOnlyWhenAchieved) {
    SetTrophies({Trophy("Runner")});
    Start();
    statistics().ModifyStatistic("Laps", 2);
    EXPECT_FALSE(Claim("Runner", 1)) << "not measured yet";
    // Raising a statistic does not move the achieved tier by itself; it follows when the manager
    // next measures. Tests that claim after raising Laps need this wait.
    game().Wait(6.1);
    // The count is one of tiers, not of trophies: one trophy with two tiers achieved counts 2.
    EXPECT_EQ(trophies().GetAchievedTrophyCount(TROPHY), 2);

    // With two tiers achieved, tier 2 is refused while 1 is unclaimed, then 1 and 2 are each
    // granted once. Tier 3 is not achieved and tier 4 does not exist. The two grants pay 10 + 20 =
    // 30 Workers.
    for (const auto& [tier, granted] : {std::pair(2, false), {1, true}, {1, false}, {2, true}, {3, false}, {4, false}})
        EXPECT_EQ(Claim("Runner", tier), granted) << tier;
    EXPECT_EQ(Amount("Workers"), 30);
    EXPECT_EQ(trophies().GetClaimedTrophyCount(TROPHY), 2);
    game().Wait(1);
    // Two events for six attempts: a refused claim must not be reported as a reward.
    EXPECT_THAT(PlayerEvents("player_claimed_trophy_reward"), SizeIs(2));
}

TEST_F(TrophiesTest, ADailyOneClaimsItselfAndStartsAgainTheNextDay) {
    // The pass has the same goals and would also have two tiers achieved, so any payment from it
    // would push Workers above 30.
    SetTrophies({Trophy("Runner", R"("autoClaim": true,)", "DailyTrophyConfig"),
                 Trophy("Pass", "", "UserEventPassTrophyConfig")});
    Start();
    statistics().ModifyStatistic("Laps", 2);
    game().Wait(6.1);
    EXPECT_EQ(Amount("Workers"), 30) << "and nothing from the pass, which is off";
    EXPECT_TRUE(trophies().HasNewTrophies(TrophyType::DAILY));

    // A day away clears both the daily laps and the claimed tiers. One new lap then achieves tier
    // 1 again, which pays 10 on top of the 30 from the day before.
    game().Away(86400);
    game().Wait(2);
    EXPECT_EQ(trophies().GetClaimedTrophyCount(TrophyType::DAILY), 0);
    statistics().ModifyStatistic("Laps", 1);
    game().Wait(6.1);
    EXPECT_EQ(Amount("Workers"), 40);
}

TEST_F(TrophiesTest, AnOrphanIsInheritedOnlyByATrophyWithoutProgress) {
    SetTrophies({Trophy("Fresh_2"), Trophy("Proud_2")});
    // An orphan is a saved trophy that has no configuration any more. Fresh_2 is empty and takes
    // over tier 1 from Fresh_1, whose entry goes away. Proud_2 has tiers of its own, so Proud_1
    // stays beside it, and Legacy has no configured successor.
    Start(R"("trophies": {"Trophy": {"Fresh_2": {}, "Fresh_1": {"achievedTier": 1, "claimedTier": 1},
        "Proud_2": {"achievedTier": 3, "claimedTier": 3}, "Proud_1": {"achievedTier": 1}, "Legacy": {}}})");
    EXPECT_THAT(trophies().GetTrophyNamesByType(TROPHY),
                UnorderedElementsAre("Fresh_2", "Proud_2", "Proud_1", "Legacy"))
        << "the others stay in the save, as they were";
    EXPECT_EQ(trophies().GetAchievedTier("Proud_1", TROPHY), 1);
    EXPECT_EQ(trophies().GetClaimedTier("Fresh_2", TROPHY), 1);
    EXPECT_EQ(trophies().GetClaimedTier("Proud_2", TROPHY), 3);
    // Tier 1 inherited by Fresh_2 and the 3 tiers of Proud_2 make 4.
    EXPECT_EQ(trophies().GetClaimedTrophyCount(TROPHY), 4);
}

TEST_F(TrophiesTest, ACellShowsTheTierToClaimWithThatTiersRewards) {
    SetTrophies({Trophy("Runner")});
    Start(R"("trophies": {"Trophy": {"Runner": {"achievedTier": 3, "claimedTier": 1}}})");
    const ::Ref<TrophyCell> cell =
        DialogHelper::Display<TrophiesDialog>(false, TROPHY)->trophiesPanel->trophyCellLayout->GetCell("Runner");
    // Tier 1 is claimed already, so the cell starts at tier 2. After each tap the same cell has to
    // move on by itself: it offers 20, then 30 Workers, and hides when nothing is left to claim.
    for (const int tier : {2, 3}) {
        game().Wait(0.5);
        EXPECT_EQ(cell->trophyTier->plainText(), fmt::format("{}/3", tier));
        EXPECT_THAT(cell->rewards(), ElementsAre(cell->trophyConfig()->GetRewards(tier).at(0)));
        game().TapAt(cell->collectButton->node().worldBounds().center());
    }
    EXPECT_EQ(Amount("Workers"), 50);
    EXPECT_FALSE(cell->node().activeSelf());
}

TEST_F(TrophiesTest, ACellWritesItsGoalAlikeInTheDescriptionAndTheBarAndShowsItsTierAndReward) {
    SetTrophies({R"({"$type": "DefaultTrophyConfig", "name": "Builder", "autoClaim": true,
        "objectives": [{"$type": "StatisticObjective", "name": "Laps", "type": "Career", "value": 2500,
                        "localizationKey": "Builder"}],
        "rewards": [{"$type": "ResourceReward", "resourceName": "Workers", "amount": 10}]})"});
    Start();
    statistics().ModifyStatistic("Laps", 535);
    game().Wait(6.1);
    const ::Ref<TrophyCell> cell =
        DialogHelper::Display<TrophiesDialog>(false, TROPHY)->trophiesPanel->trophyCellLayout->GetCell("Builder");
    game().Wait(0.5);
    // The expected text comes from the same helper, so the test holds the description and the bar
    // to one spelling without fixing which. The 535 laps are expected in full.
    const std::string goal = StringUtil::Abbreviate(2500);
    EXPECT_THAT(cell->trophyDesc->plainText(), HasSubstr(goal));
    EXPECT_EQ(cell->progressBar->label->plainText(), "535/" + goal);
    EXPECT_EQ(cell->rewardCellLayout->GetCells().size(), 1u) << "what the tier pays, though it claims itself";
}

TEST_F(TrophiesTest, ASecretIsRevealedOnceEveryTierIsAchieved) {
    SetTrophies({Trophy("Runner", R"("secret": true,)")});
    Start();
    const ::Ref<TrophyCell> cell =
        DialogHelper::Display<TrophiesDialog>(false, TROPHY)->trophiesPanel->trophyCellLayout->GetCell("Runner");
    // The first numbers are laps added, not totals. After 2 laps one tier is still open and the
    // secret is kept; the third lap completes the last tier.
    for (const auto& [laps, revealed] : {std::pair(2, false), {1, true}}) {
        statistics().ModifyStatistic("Laps", laps);
        game().Wait(6.1);
        EXPECT_EQ(cell->trophyTier->node().activeSelf(), revealed);
        EXPECT_EQ(cell->collectButton->node().activeSelf(), revealed);
    }
}

TEST_F(TrophiesTest, TheDotGoesOutAsSoonAsTheDialogIsClosedOnTheLastClaim) {
    SetTrophies({Trophy("Runner")});
    Start(R"("trophies": {"Trophy": {"Runner": {"achievedTier": 1}}})");
    // The dot is put on the manager's own node, since the test needs its state and not its place
    // on the screen.
    auto& dot = trophies().node().GetOrAddComponent<TrophiesButtonNotificationDot>();
    dot.overrideDisplay = true;
    // The dot has to be lit first; without this, finding it dark at the end would prove nothing.
    ASSERT_TRUE(game().WaitUntil([&] { return dot.displayRedDot(); }, 6));

    DialogHelper::Display<TrophiesDialog>(false, TROPHY);
    // Claim also closes all dialogs, which is the closing that this test is about. The short wait
    // after it is less than the 6 allowed for the dot to light up, so the dot may not put off
    // going out.
    Claim("Runner");
    game().Wait(0.5);
    EXPECT_FALSE(dot.displayRedDot());
}

// The town's medallion at the top of the board is the way to the trophies, and its dot tells of a reward waiting there.
TEST_F(TrophiesTest, TheTownsMedallionOpensTheTrophiesAndShowsWhenOneWaits) {
    SetTrophies({Trophy("Runner")});
    Start(R"("trophies": {"Trophy": {"Runner": {"achievedTier": 1}}})");
    const Node* medallion = game().scene().FindComponent<GameboardTopPanel>()->node().FindDescendant("TownIcon");
    ASSERT_NE(medallion, nullptr);
    // Looked up below the medallion, so a dot elsewhere on the panel does not satisfy the test.
    const auto* dot = medallion->GetComponentInChildren<TrophiesButtonNotificationDot>();
    ASSERT_NE(dot, nullptr);
    ASSERT_TRUE(game().WaitUntil([&] { return dot->displayRedDot(); }, 6));

    game().Tap("GameboardTopPanel/Town");
    game().Wait(0.5);
    ASSERT_EQ(TopDialog(), "TrophiesDialog");
    // The class name was checked just before, so the cast finds the dialog that the tap opened.
    const auto* dialog = dynamic_cast<TrophiesDialog*>(ViewManager::instance().activeDialog());
    ASSERT_NE(dialog->trophiesPanel->trophyCellLayout->GetCell("Runner"), nullptr);
    Claim("Runner");
    game().Wait(0.5);
    EXPECT_FALSE(dot->displayRedDot());
}

TEST_F(TrophiesTest, ATiersRewardsAreThoseOfItsConfigurationAndNoneWithoutOne) {
    SetTrophies({Trophy("Runner")});
    Start();
    const auto runner = trophies().GetTrophyConfig("Runner");
    // Asking past the last tier gives the last tier's rewards, so tier 4 of three still yields 30.
    // Without a configuration the list is empty rather than an error.
    const std::vector<std::tuple<std::shared_ptr<ITrophyConfig>, int, std::vector<double>>> cases = {
        {runner, 1, {10}}, {runner, 3, {30}}, {runner, 4, {30}}, {nullptr, 1, {}}};
    for (const auto& [config, tier, amounts] : cases) {
        std::vector<double> given;
        for (const auto& reward : TrophyManager::GetTrophyTierRewards(config, tier))
            given.push_back(reward->As<ResourceReward>()->amount);
        EXPECT_EQ(given, amounts) << tier;
    }
}

TEST_F(TrophiesTest, EachCountOfATypeIsSetAndRaisedAloneAndIsWhatItsReadersSee) {
    SetTrophies({Trophy("Runner")});
    Start(R"("trophies": {"Trophy": {"Runner": {"achievedTier": 2, "claimedTier": 1}}})");
    using Change = void (TrophyManager::*)(const std::string&, int);
    using Read = int (TrophyManager::*)(const std::string&) const;
    struct Count {
        const char* name;
        Change set;
        Change increment;
        Read get;
        int counted;
        int stored;
    };
    // The counted values 2, 1 and 3 follow from the save and the three configured tiers. The
    // stored ones, 5, 6 and 7, all differ, so a method that reads or writes the wrong count is
    // noticed.
    const std::vector<Count> counts = {
        {"achieved", &TrophyManager::SetAchievedTrophyCount, &TrophyManager::IncrementAchievedTrophyCount,
         &TrophyManager::GetAchievedTrophyCount, 2, 5},
        {"claimed", &TrophyManager::SetClaimedTrophyCount, &TrophyManager::IncrementClaimedTrophyCount,
         &TrophyManager::GetClaimedTrophyCount, 1, 6},
        {"available", &TrophyManager::SetMaxTrophyCount, &TrophyManager::IncrementMaxTrophyCount,
         &TrophyManager::GetMaxTrophyCount, 3, 7}};
    TrophyManager& manager = trophies();
    // For the achieved count: 2 from the save, raised by 2 to 4, then set to 5 + 3 = 8 and lowered
    // by 3 to 5, its stored value. A negative step is thus allowed.
    for (const Count& count : counts) {
        EXPECT_EQ((manager.*count.get)(TROPHY), count.counted) << count.name;
        (manager.*count.increment)(TROPHY, 2);
        EXPECT_EQ((manager.*count.get)(TROPHY), count.counted + 2) << count.name;
        (manager.*count.set)(TROPHY, count.stored + 3);
        (manager.*count.increment)(TROPHY, -3);
        (manager.*count.increment)(TrophyType::DAILY, 1);
        EXPECT_EQ((manager.*count.get)(TrophyType::DAILY), 1) << count.name << ": a type without trophies from 0";
    }
    // Checked in a second pass, after all three counts were changed, so that a change to one which
    // spilled into an earlier one shows.
    for (const Count& count : counts)
        EXPECT_EQ((manager.*count.get)(TROPHY), count.stored) << count.name;
    EXPECT_TRUE(manager.IsDailyEnabled()) << "daily trophies are offered once some are available";
    // Each type has its own available count. The loop raised the daily one from 0 to 1, and
    // setting it back to 0 turns daily trophies off again.
    manager.SetMaxTrophyCount(TrophyType::DAILY, 0);
    EXPECT_FALSE(manager.IsDailyEnabled());
}

TEST_F(TrophiesTest, TheSavedModelsAreReachedByTypeAndNameInTheModesSaveOnly) {
    SetTrophies({Trophy("Runner")});
    Start(R"("trophies": {"Trophy": {"Runner": {"achievedTier": 2}}, "Quest": {"Old__A0": {"claimedTier": 1}}})");
    auto* saved = trophies().GetTrophies();
    ASSERT_NE(saved, nullptr);
    EXPECT_THAT(*saved, ElementsAre(Key(TROPHY), Key(QUEST)));
    // Addresses are compared, not contents: both ways must lead to the same stored models, or a
    // change made through one would be lost to the other.
    EXPECT_EQ(&saved->at(TROPHY), trophies().GetTrophiesInType(TROPHY));
    EXPECT_EQ(saved->at(TROPHY).at("Runner")->achievedTier, 2);
    EXPECT_EQ(trophies().GetTrophies(GameMode::Default), saved);
    EXPECT_EQ(trophies().GetTrophies(GameMode::UserEvent), nullptr) << "no live event has a save";
    log.TakeWarnings();
}

TEST_F(TrophiesTest, TheDailyConditionsAreThoseOfTheConfigurationAndNoneWithoutOne) {
    PatchConfig("TrophiesConfig", R"({"dailyEnabledPrereqs": [{"$type": "FlagPrerequisite", "key": "Daily"}]})");
    Start();
    const Prerequisites* enabled = trophies().GetDailyEnabledPrerequisites();
    const Prerequisites* unlock = trophies().GetDailyUnlockPrerequisites();
    ASSERT_TRUE(enabled && unlock);
    ASSERT_THAT(*enabled, SizeIs(1));
    EXPECT_EQ((*enabled)[0]->className(), "FlagPrerequisite");
    // The list is there but empty, which differs from the null that the second half of the test
    // expects.
    EXPECT_THAT(*unlock, IsEmpty()) << "the configuration sets none";

    // A list where an object is expected cannot be read as this configuration. The game still has
    // to start, with the error logged and both condition lists null.
    SetConfig("TrophiesConfig", "[]");
    Start();
    EXPECT_THAT(log.TakeErrors(), Contains("Unable to load trophies config."));
    EXPECT_EQ(trophies().GetDailyEnabledPrerequisites(), nullptr);
    EXPECT_EQ(trophies().GetDailyUnlockPrerequisites(), nullptr);
    EXPECT_TRUE(trophies().IsDailyUnlocked()) << "an absent list passes";
}

TEST_F(TrophiesTest, TierCellsTellTheAchievedFromTheCurrentAndTheLater) {
    SetTrophies({Trophy("Runner")});
    Start(R"("trophies": {"Trophy": {"Runner": {"achievedTier": 1}}})");
    for (const int tier : {1, 2, 3}) {
        const auto data = std::make_shared<TrophyTierCellData>();
        data->trophyConfig = trophies().GetTrophyConfig("Runner");
        // With tier 1 achieved, tier 1 is gold, tier 2 is the current one in blue and tier 3 has
        // neither background. The save holds no laps, so tier 2 reads "0/2" although tier 1 counts
        // as achieved: the saved tier decides the look, the statistic the progress.
        data->tier = tier;
        auto* cell = Template::Find("TrophyTierCell").Instantiate<TrophyTierCell>(&trophies().node());
        cell->Populate(data);
        EXPECT_EQ(cell->cellNumberBackgroundGold->activeSelf(), tier == 1);
        EXPECT_EQ(cell->cellNumberBackgroundBlue->activeSelf(), tier == 2);
        // Each tier says what it asks for; the next to reach, how far the player has come.
        const char* goals[] = {"1", "0/2", "3"};
        EXPECT_EQ(cell->statusText->plainText(), goals[tier - 1]);
        EXPECT_TRUE(cell->statusText->node().activeSelf());
    }
    // Past the last tier, with every milestone reached: a check and no padlock.
    const auto done = std::make_shared<TrophyTierCellData>();
    done->trophyConfig = trophies().GetTrophyConfig("Runner");
    // Runner has three tiers, so 4 has neither goal nor reward to look up. Populate has to take
    // this from `allTiersComplete` and must not index into the configured tiers.
    done->tier = 4;
    done->allTiersComplete = true;
    auto* cell = Template::Find("TrophyTierCell").Instantiate<TrophyTierCell>(&trophies().node());
    cell->Populate(done);
    EXPECT_TRUE(cell->allMilestonesCompletedCheckmark->activeSelf());
    EXPECT_FALSE(cell->completedCheckmark->activeSelf()) << "no reward of its own to tick";
    EXPECT_FALSE(cell->incompleteX->activeSelf());
}

TEST_F(TrophiesTest, AnEventsTierShownInTheMainGameNamesItsResourcesInTheEventsMode) {
    SetTrophies({Trophy("Runner")});
    Start();
    for (const GameMode cellMode : {GameMode::UserEvent, GameMode::None}) {
        const auto data = std::make_shared<TrophyTierCellData>();
        data->trophyConfig = trophies().GetTrophyConfig("Runner");
        // The cell's data decides the mode of the reward it shows. The configured reward itself
        // carries GameMode::None, so for the event the cell has to put in the mode itself.
        data->gameMode = cellMode;
        auto* cell = Template::Find("TrophyTierCell").Instantiate<TrophyTierCell>(&trophies().node());
        cell->Populate(data);
        ASSERT_TRUE(cell->rewardCellLayout);
        const auto cells = cell->rewardCellLayout->GetCells();
        ASSERT_THAT(cells, Not(IsEmpty()));
        const auto* resource = dynamic_cast<const ResourceReward*>(cells[0]->reward().get());
        ASSERT_TRUE(resource);
        EXPECT_EQ(resource->gameMode, cellMode) << "the main game's own milestones keep the main game's keys";
    }
    const auto configured = dynamic_cast<const ResourceReward*>(
        TrophyManager::GetTrophyTierRewards(trophies().GetTrophyConfig("Runner"), 1)[0].get());
    ASSERT_TRUE(configured);
    EXPECT_EQ(configured->gameMode, GameMode::None) << "the cell shows a copy";
}

TEST_F(TrophiesTest, ATierThatPaysIntoTheInboxSaysSoInItsOwnWords) {
    // Wraps the reward of tier 1 in one for the inbox and leaves the other tiers alone. `first`
    // has to match the text that Trophy writes to the letter: if it were not found, replace would
    // throw std::out_of_range.
    std::string mail = Trophy("Mail");
    const std::string first = R"({"$type": "ResourceReward", "resourceName": "Workers", "amount": 10})";
    mail.replace(mail.find(first), first.size(),
                 R"({"$type": "InboxReward", "customNameKey": "MailName", "customDescriptionKey": "MailText", )"
                 R"("reward": )" +
                     first + "}");
    SetTrophies({mail});
    // The cell with the two labels that a tier paying into the inbox writes.
    files["views/MailTierCell.json"] = R"({"TrophyTierCell": {"rewardCellText": "#Text", "trophyDesc": "#Desc"},
        "children": [{"name": "Text", "Label": {}}, {"name": "Desc", "Label": {}}]})";
    Start();
    LocalizationManager::instance().LoadCSV("Key,English\nMailName,A letter\nMailText,Sent to your mailbox\n");
    // Tier 1 writes both texts of its inbox reward. Tier 2 pays directly, so its reward text has
    // to be empty and its description must be something other than the letter's name.
    for (const int tier : {1, 2}) {
        const auto data = std::make_shared<TrophyTierCellData>();
        data->trophyConfig = trophies().GetTrophyConfig("Mail");
        data->tier = tier;
        auto* cell = Template::Find("MailTierCell").Instantiate<TrophyTierCell>(&trophies().node());
        cell->Populate(data);
        EXPECT_EQ(cell->rewardCellText->plainText(), tier == 1 ? "Sent to your mailbox" : "") << tier;
        EXPECT_EQ(cell->trophyDesc->plainText() == "A letter", tier == 1) << tier;
    }
}

TEST_F(QuestsTest, FixedOnesComeInOrderCountFromTheirOfferAndOpenThePrestige) {
    SetLevels({R"("questDifficultyProgression": [0, 0, 0], "targetQuestCompletions": 3)", ""});
    SetTrophies({Quest("Third", R"("sortOrder": 3, "growthRate": 2)"), Quest("First", R"("sortOrder": 1)"),
                 Quest("Second", R"("sortOrder": 2)"), Quest("Later", R"("sortOrder": 1, "prestigeLevel": 2)")});
    Start();
    // Two are shown because the fixture sets maxActiveQuests to 2. Third waits for a free place,
    // and Later belongs to level 2 although it sorts early.
    EXPECT_THAT(ShownQuests(), ElementsAre("First", "Second"));
    EXPECT_FALSE(Claim("First"));

    // Far more than the 5 that each wants, yet it completes just the two on offer. Third comes
    // later and counts from its own offer, so nothing of the 100 carries over to it.
    Give("Workers", 100);
    EXPECT_EQ(prestige().GetQuestsAchieved(), 2);
    EXPECT_TRUE(Claim("First"));
    EXPECT_FALSE(Claim("First"));
    EXPECT_TRUE(Claim("Second"));
    EXPECT_THAT(ShownQuests(), ElementsAre("Third"));

    // The target is the value 5 plus one step of the growth rate 2. Six Workers fall one short,
    // and with two of three quests claimed the prestige stays closed.
    Give("Workers", 6);
    EXPECT_FALSE(Claim("Third")) << "it wants 7";
    EXPECT_FALSE(prestige().CanPrestige());
    Give("Workers", 1);
    EXPECT_TRUE(Claim("Third"));
    EXPECT_TRUE(prestige().GetReadyForPrestige());
    EXPECT_FALSE(trophies().HasMoreQuests());
    // Each claim pays 1 Premium, so the amount has to equal the number of completed quests; the
    // refused claims must raise neither.
    EXPECT_EQ(Amount("Premium"), statistics().GetStatisticCareerValue("TotalQuestsCompleted"));
}

TEST_F(QuestsTest, TheTopBarHasACellForEachOnDisplayAndOneBeforeThereAreAny) {
    Start();
    // Before any quest has been offered the save has no entry for the type at all, so the limit
    // must cope with null.
    ASSERT_EQ(trophies().GetTrophiesInType(QUEST), nullptr);
    EXPECT_EQ(trophies().GetQuestCellLimit(), 1);

    SetTrophies({Quest("First", R"("sortOrder": 1)"), Quest("Second", R"("sortOrder": 2)")});
    Start();
    EXPECT_EQ(trophies().GetQuestCellLimit(), 2);
    // Both quests are on offer and count the same earnings, so 10 is enough for the two that want
    // 5 each.
    Give("Workers", 10);
    Claim("First");
    Claim("Second");
    EXPECT_EQ(trophies().GetQuestCellLimit(), 0) << "the level has no more";
}

TEST_F(QuestsTest, ACategoryIsOfferedOnceForEachDifficultyAndNeverTwiceAtATime) {
    SetLevels({R"("questDifficultyProgression": [1, 2, 2])"});
    // All three ask for the same action on the same resource and so form one category. Easy keeps
    // Hard away while it is on offer, though a second place is free.
    SetTrophies({Quest("Easy", R"("difficulty": 1)"), Quest("Hard", R"("difficulty": 2)"),
                 Quest("AlsoHard", R"("difficulty": 2)")});
    Start();
    EXPECT_THAT(ShownQuests(), ElementsAre("Easy"));
    Give("Workers", 5);
    Claim("Easy");
    // Either of the two may be drawn, and the ending fits both names.
    ASSERT_THAT(ShownQuests(), ElementsAre(EndsWith("Hard")));
    Give("Workers", 5);
    Claim(ShownQuests()[0]);
    // The third step also wants difficulty 2, but the category has been used at that difficulty,
    // so the quest not drawn is not offered either.
    EXPECT_THAT(ShownQuests(), IsEmpty());
}

TEST_F(QuestsTest, ArchivedOnesCountOnTheirLevelAndNotOnTheNext) {
    SetLevels({R"("questDifficultyProgression": [1, 1, 1])", ""});
    SetTrophies({Quest("Again", R"("difficulty": 1, "recurring": true)"),
                 Quest("Later", R"("sortOrder": 1, "prestigeLevel": 2)")});
    Start();
    // Each round needs 5 new Workers, since a recurring quest starts counting afresh when it is
    // offered again. The second Claim meets that new, unfinished offer and is refused.
    for (int round = 0; round < 2; ++round) {
        Give("Workers", 5);
        EXPECT_TRUE(Claim("Again"));
        EXPECT_FALSE(Claim("Again"));
    }
    Relaunch();
    // A claimed recurring quest is kept under its name with "__A" and a number, which frees the
    // plain name for the next offer. Two rounds leave two archived entries and the third offer
    // still open.
    EXPECT_THAT(trophies().GetTrophyNamesByType(QUEST), ElementsAre("Again__A0", "Again__A1", "Again"));
    ASSERT_TRUE(prestige().CanPrestige());

    prestige().Prestige(1, false);
    AwaitRestart();
    // The archived claims made the prestige possible, but they must not count towards the target
    // of the next level.
    EXPECT_EQ(prestige().GetQuestsCompleted(), 0);
    EXPECT_THAT(ShownQuests(), ElementsAre("Later"));
}

TEST_F(QuestsTest, OneThatServesHigherLevelsDoesNotPayAgainAfterARestart) {
    SetTrophies(
        {Quest("Lasting", R"("sortOrder": 1, "useForHigherLevels": true)"), Quest("Past", R"("sortOrder": 2)")});
    // Lasting is saved as claimed. The reset has to open it again, which the claim below proves,
    // while the later restart without a reset must leave it claimed.
    Start(R"("prestigeModel": {"prestigeLevel": 2},
             "trophies": {"Quest": {"Lasting": {"achievedTier": 1, "claimedTier": 1}, "Past": {}}})");
    prestige().Prestige(0, false);
    AwaitRestart();
    Give("Workers", 5);
    ASSERT_TRUE(Claim("Lasting"));

    trophies().GetTrophy("Past", QUEST, true);
    // SoftRestart is a routine and has to be started; it then runs while the game goes on, so
    // AwaitRestart waits for its end.
    GameManager::instance().StartRoutine(GameManager::instance().SoftRestart());
    AwaitRestart();
    EXPECT_THAT(trophies().GetTrophyNamesByType(QUEST), ElementsAre("Lasting"));
    // Lasting was claimed before the restart. Were it offered again here, it could pay a second
    // time.
    EXPECT_THAT(ShownQuests(), IsEmpty());
}

TEST_F(QuestsTest, ARandomSubjectComesFromTheBoardOrElseIsAnyone) {
    SetLevels({R"("questDifficultyProgression": [3])"});
    SetTrophies({Quest("Train", R"("$type": "WorkerQuestTrophyConfig", "worker": "Random", "difficulty": 3, "value": 1,
                                   "action": {"$type": "WorkerQuestUpgradeAction"})")});
    Start();
    std::set<std::string> drawn;
    for (int draw = 0; draw < 30; ++draw)
        drawn.insert(QuestHelper::GetRandomInvestmentNameForQuest(1));
    // The set sorts the names, so the order of the draws does not matter. If both are equally
    // likely, the chance that 30 draws miss one of them is about two in a billion.
    EXPECT_THAT(drawn, ElementsAre("Sawmill", "Windmill"));
    EXPECT_EQ(QuestHelper::GetRandomInvestmentNameForQuest(3), "Windmill") << "which no worker automates";

    // This raises the count for all workers and names none, so the claim shows that "Random" was
    // settled as any worker.
    statistics().ModifyStatistic("WorkerUpgrade_All", 1);
    EXPECT_TRUE(Claim("Train"));
}

TEST_F(QuestsTest, AnOrphanPassesItsCountToAQuestOfThisLevelOnly) {
    SetTrophies({Quest("Earn_1", R"("sortOrder": 1)"), Quest("Gone_1", R"("sortOrder": 2)")});
    Start();
    // One short of the 5 wanted, so both quests are open with a count of 4 when their names
    // change.
    Give("Workers", 4);

    // Earn_2 continues Earn_1 on the same level and takes its 4 over. Gone_2 belongs to level 2,
    // so it must neither inherit from Gone_1 nor be shown.
    SetTrophies({Quest("Earn_2", R"("sortOrder": 1)"), Quest("Gone_2", R"("sortOrder": 1, "prestigeLevel": 2)"),
                 Quest("Fresh", R"("sortOrder": 2)")});
    Relaunch();
    ASSERT_THAT(ShownQuests(), ElementsAre("Earn_2", "Fresh"));
    // A quest that inherited nothing would start at 0 here.
    EXPECT_EQ(trophies().GetTrophyObjective("Earn_2", 1)->GetCurrentAmount(), 4);
}

TEST_F(QuestsTest, ARestartRebuildsTargetsFromTheClaimedCountAndMeasuresThem) {
    const auto setQuests = [this](int value) {
        SetTrophies({Quest("First", R"("sortOrder": 1)"),
                     Quest("Second", fmt::format(R"("sortOrder": 2, "value": {}, "growthRate": 10)", value))});
    };
    setQuests(20);
    Start();
    // Enough for First, which wants 5, and at the same time 15 towards Second, which is on offer
    // beside it.
    Give("Workers", 15);
    ASSERT_TRUE(Claim("First"));

    // The day is reset early in the start, before the quests are counted.
    statistics().SetDailyResetTimer(0);
    // Adds 5 Workers in the middle of the start, which brings Second to 20. Quests counted too
    // early in the start would miss them.
    listener.Listen(StatisticManager::dailyStatisticsResetEvent,
                    [] { statistics().ModifyStatistic("Resource_Workers_Earned", 5); });
    Relaunch();
    // The value 20 plus one claimed quest times the growth rate 10 makes 30. The 20 earned would
    // do for the bare value, so the refused claim shows that the rebuilt target is the one
    // measured.
    EXPECT_EQ(trophies().GetTrophyObjective("Second", 1)->GetRequiredAmount(), 30);
    EXPECT_FALSE(Claim("Second"));

    // Now the target is 10 + 10 = 20, which the earnings reach. The claim right after the relaunch
    // works because the start has measured the quest against its new target.
    setQuests(10);
    Relaunch();
    EXPECT_TRUE(Claim("Second"));
}

TEST_F(QuestsTest, ItsCellOpensADialogThatPaysOnce) {
    SetLevels({R"("questDifficultyProgression": [1, 1])"});
    // With a value of 0 the quest is achieved as soon as it is offered, so its button can be
    // tapped without earning anything.
    SetTrophies({Quest("Again", R"("difficulty": 1, "recurring": true, "value": 0)")});
    Start();
    game().Tap("CollectButton");
    game().Wait(0.5);
    auto& dialog = dynamic_cast<QuestCompleteDialog&>(*ViewManager::instance().activeDialog());
    // Opening the dialog must not pay yet; the reward belongs to its collect button.
    EXPECT_EQ(Amount("Premium"), 0);

    // The next offer is achieved at once, so only the dialog stands between a second tap and a second claim.
    dialog.OnCollectClick();
    dialog.OnCollectClick();
    EXPECT_EQ(Amount("Premium"), 1);
}

TEST_F(QuestsTest, ItsCellWordsTheWorkersOfItsChestByTheirMostOnACopy) {
    SetLevels({R"("questDifficultyProgression": [1, 1])"});
    SetTrophies({Quest("Chest", R"("difficulty": 1, "prestigeMilestoneRewardOverride": {"$type": "BundleReward",
        "rewards": [{"$type": "ResourceRangeReward", "resourceName": "Workers", "min": 2, "max": 5}]})")});
    Start();
    auto* cell = game().scene().FindComponent<TrophyCell>();
    ASSERT_TRUE(cell);
    // The cell shows the content of the bundle and not the bundle, so the first reward is already
    // the range of 2 to 5 Workers.
    const auto* shown = cell->rewards().at(0)->As<ResourceRangeReward>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->locAmountKey, "RewardMaxAmount");
    // Read from the configuration after the cell has been filled. Had the cell changed the shared
    // reward instead of a copy, the configured one would carry the key for the maximum too.
    const auto& bundle =
        dynamic_cast<const BundleReward&>(*trophies().GetQuestConfig("Chest")->prestigeMilestoneRewardOverride);
    EXPECT_EQ(bundle.rewards.at(0)->As<ResourceRangeReward>()->locAmountKey, "RewardMinAmount");
}

TEST_F(QuestsTest, EachActionWatchesItsStatisticAndHasItsIcon) {
    Start();
    // Columns are kind, action, members, expected statistic and expected scope. "Any" turns into
    // the ending "_All". The two Rank cases for the Sawmill show that `recurring` moves the count
    // from Prestige to Context, so that a repeated quest can start from its own offer.
    const std::array<std::string, 5> cases[] = {
        {"Investment", "Buy", R"("investment": "Any")", "InvestmentPurchase_All", "Prestige"},
        {"Investment", "Rank", R"("investment": "Sawmill")", "InvestmentRank_Sawmill", "Prestige"},
        {"Investment", "Rank", R"("investment": "Sawmill", "recurring": true)", "InvestmentRank_Sawmill", "Context"},
        {"Investment", "Automate", R"("investment": "Market")", "InvestmentAutomate_Market", "Prestige"},
        {"Investment", "Collect", R"("investment": "Sawmill")", "InvestmentCollect_Sawmill", "Context"},
        {"Resource", "Buy", R"("resource": "Points")", "Resource_Points_Bought", "Context"},
        {"Resource", "Spend", R"("resource": "Points")", "Resource_Points_Spent", "Context"},
        {"Worker", "Upgrade", R"("worker": "Any")", "WorkerUpgrade_All", "Context"},
    };
    for (const auto& [kind, action, members, statistic, scope] : cases) {
        SCOPED_TRACE(members);
        // Kind and action make up both type names: "Investment" and "Buy" give
        // InvestmentQuestTrophyConfig and InvestmentQuestBuyAction. Doubled braces are literal
        // ones for fmt.
        const auto quest = JsonUtil::DeserializeObject<BaseQuestTrophyConfig>(
            fmt::format(R"({{"$type": "{0}QuestTrophyConfig", "action": {{"$type": "{0}Quest{1}Action"}}, {2}}})", kind,
                        action, members));
        const auto objective = std::static_pointer_cast<StatisticObjective>(quest->GetObjective(1, nullptr));
        EXPECT_EQ(objective->name, statistic);
        EXPECT_EQ(objective->type, scope);
        EXPECT_TRUE(quest->GetIconSprite(1, nullptr) != SpriteManager::instance().LoadSprite("SecretIcon"));
    }
}

TEST(QuestName, IsMadeOfItsFieldsAndSplitForAnalytics) {
    // No "name" is given, so GetName has to build one: kind, action and subject, then level 2,
    // difficulty 1 and sort order 3. GetIdAndDescription cuts the same name in two, with the words
    // in the summary and the numbers in the context.
    const auto quest = JsonUtil::DeserializeObject<BaseQuestTrophyConfig>(
        R"({"$type": "InvestmentQuestTrophyConfig", "investment": "Mill", "prestigeLevel": 2, "difficulty": 1,
            "sortOrder": 3, "action": {"$type": "InvestmentQuestBuyAction"}})");
    std::string context;
    std::string summary;
    quest->GetIdAndDescription(context, summary);
    EXPECT_EQ(quest->GetName(), "Investment_Buy_Mill_2_1_3");
    EXPECT_EQ(summary, "Investment_Buy_Mill");
    EXPECT_EQ(context, "2_1_3");
}
