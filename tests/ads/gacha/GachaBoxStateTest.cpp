/*
 * Runs gacha boxes in a started game and checks how their state changes through pulls, forced
 * conditions, inbox rewards, free pulls by video and config reloads, and how an item cell shows
 * it. StartBoxes comes first in each test, after any config of its own, since the manager builds
 * the boxes at launch. Pull counts, the completed flag and the free pull's timestamp live in each
 * box's model, which some tests set by hand to reach a state quickly. Results are read back
 * through the manager, the resources, the dialogs and the log.
 */
#include "ads/gacha/GachaBoxPrerequisites.h"
#include "ads/gacha/GachaBoxTest.h"
#include "ads/gacha/views/GachaBoxItemCell.h"
#include "engine/widgets/Image.h"
#include "framework/config/JsonUtil.h"
#include "framework/time/TimeManager.h"
#include "gameboard/dialogs/WorkerInfoDialog.h"
#include "platform/ads/LocalAdService.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/inbox/InboxManager.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "state/items/ItemManager.h"
#include "ui/core/ViewManager.h"
#include "ui/progress/ProgressBarBehaviour.h"

using namespace testing;
namespace Limits = ResetPurchasableShoptemConfigHelper;

namespace {

class GachaBoxStateTest : public GachaBoxTest {
protected:
    static GachaBoxHasPullsLeftPrerequisite PullsLeft(const std::string& box, bool hasPullsLeft = true) {
        GachaBoxHasPullsLeftPrerequisite condition;
        condition.gachaBoxName = box;
        condition.hasPullsLeft = hasPullsLeft;
        return condition;
    }
    static IsGachaBoxCompletedPrerequisite Completed(int index, bool completed = true) {
        IsGachaBoxCompletedPrerequisite condition;
        condition.index = index;
        condition.completed = completed;
        return condition;
    }
    static std::shared_ptr<IReward> Gem() { return Box("Plain")->GetBoxItemConfig("Gem")->reward; }
};

TEST_F(GachaBoxStateTest, TheConditionsReadAndForceTheBoxes) {
    StartBoxes();
    auto pullsLeft = PullsLeft("Mixed");
    EXPECT_TRUE(pullsLeft.Check());
    // The opposite condition fails on the same box. A box without a name or with an unknown one
    // fails too, even though it is asked for pulls left.
    EXPECT_FALSE(PullsLeft("Mixed", false).Check());
    EXPECT_FALSE(PullsLeft("").Check());
    EXPECT_FALSE(PullsLeft("Nowhere").Check());
    EXPECT_THAT(log.TakeWarnings(), IsEmpty()) << "an empty name fails silently";

    EXPECT_TRUE(pullsLeft.TryInvalidate());
    EXPECT_EQ(gacha().GetPullsLeft("Mixed"), 0);
    EXPECT_FALSE(pullsLeft.Check());
    // Three Keys are the limit, so the two copies in the box could not be pulled. Validating
    // refills the box and takes 2 of the 3 Keys away, which leaves 1.
    ItemManager::instance().SetItemCount("Key", 3);
    EXPECT_TRUE(pullsLeft.TryValidate());
    EXPECT_EQ(gacha().GetPullsLeft("Mixed"), 8) << "the Keys held leave room for both copies";
    EXPECT_EQ(ItemManager::instance().GetItemCount("Key"), 1);

    // Boxes count from 0 in load order: Plain, Forced, Priced, Deal, Mixed.
    auto completed = Completed(2);
    EXPECT_FALSE(completed.Check());
    // Forcing completion also empties the box; forcing the reverse puts back a single copy, so
    // that the box is not complete again at once.
    EXPECT_TRUE(completed.TryValidate());
    EXPECT_TRUE(gacha().IsGachaBoxCompleted("Priced"));
    EXPECT_EQ(gacha().GetPullsLeft("Priced"), 0);
    EXPECT_TRUE(completed.Check());
    EXPECT_FALSE(Completed(2, false).Check());
    EXPECT_TRUE(completed.TryInvalidate());
    EXPECT_EQ(gacha().GetPullsLeft("Priced"), 1) << "reopened with one copy of its first item";
    EXPECT_FALSE(gacha().IsGachaBoxCompleted("Priced"));

    // Index 5 is one past the last box and fails silently, even when "not completed" is asked for;
    // a negative index fails with a warning.
    EXPECT_FALSE(Completed(5, false).Check());
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    EXPECT_FALSE(Completed(-1, false).Check());
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("index")));
}

TEST_F(GachaBoxStateTest, AGachaRewardFromTheInboxCountsAsAPullAndMayCompleteItsBox) {
    const std::string gem = R"({"reward": {"$type": "ResourceReward", "resourceName": "Points", "amount": 100},
                                "awardTimestamp": 1000, "tags": ["GachaBox"]})";
    // The saved state has all 5 Coins pulled, so the Gem waiting in the inbox is the last copy
    // missing from Plain.
    StartBoxes(R"("resources": {"Points": 0}, "gachaBoxes": {"Plain": {"pulledItems": {"Coin": 5}}},
                  "inboxItems": [)" +
               gem + "]");
    InboxManager& inbox = InboxManager::instance();
    inbox.ClaimInboxItem(inbox.GetUnclaimedInboxItems()->front());
    EXPECT_EQ(Pulled("Plain", "Gem"), 1);
    EXPECT_TRUE(gacha().IsGachaBoxCompleted("Plain"));
    EXPECT_EQ(Amount("Points"), 100 + 1000) << "the inbox grants the copy, and the box its completion";
    // The rewards dialog opens after the claim, not within it, hence the wait.
    game().Wait(1);
    const auto* dialog = dynamic_cast<const RewardsConfirmDialog*>(ViewManager::instance().activeDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->rewards().size(), 1u) << "the copy and the completion, combined";
    EXPECT_EQ(JsonUtil::ToDocument(*dialog->rewards().front())["amount"].DoubleOr(0), 1100);
    ViewManager::instance().CloseAllDialogs();

    // A copy of a completed box is counted and dated, and completes nothing again.
    const auto gachaBox = Box("Plain");
    // Syncing counts a copy that was already granted elsewhere, so the Points stay at 1100.
    EXPECT_THAT(gacha().SyncGachaBoxAndDisplayRewardsDialog(Gem()), IsEmpty());
    EXPECT_EQ(Pulled("Plain", "Gem"), 2);
    EXPECT_EQ(Amount("Points"), 1100);
    EXPECT_EQ(Limits::GetLastPurchaseTimer(*gachaBox), TimeManager::instance().GetServerTime());

    // The sweep after synced rewards completes an emptied box once, and skips one completed by this very sync.
    auto model = gacha().GetGachaBox("Forced");
    // Setting the counts directly empties the box without completing it, which leaves that to the
    // sweep.
    model->SetGachaBoxItemPullCount("Coin", 5);
    model->SetGachaBoxItemPullCount("Gem", 1);
    EXPECT_THAT(gacha().GetGachaBoxCompletedRewardsAfterSync({Gem(), Gem()}), SizeIs(1));
    EXPECT_TRUE(gacha().IsGachaBoxCompleted("Forced"));
    // Only Forced's completion adds 1000 to the 1100; the two Gems passed in are not granted
    // again.
    EXPECT_EQ(Amount("Points"), 2100);
    model = gacha().GetGachaBox("Plain");
    // The flag is taken back while the counts stay full, so Plain is again an emptied box that is
    // not completed. Were it still remembered as completed by an earlier sync, the sweep would
    // skip it.
    model->completed = false;
    EXPECT_THAT(gacha().GetGachaBoxCompletedRewardsAfterSync({Gem()}), SizeIs(1)) << "the omitted set was emptied";

    EXPECT_THAT(gacha().SyncGachaBoxAndDisplayRewardsDialog(nullptr), IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("does not implement IGachaBoxReward")));
}

TEST_F(GachaBoxStateTest, TheFreePullRestartsItsCooldownAndARefillOpensItAgain) {
    StartBoxes();
    const auto box = Box("Mixed");
    EXPECT_LE(gacha().GetFreePullAdsCooldown("Mixed"), 0) << "never pulled by video";
    // The largest int: an unknown box never becomes ready for a free pull.
    EXPECT_EQ(gacha().GetFreePullAdsCooldown("Nowhere"), 2147483647);

    gacha().ProcessFreePullAdBonus(box);
    EXPECT_EQ(gacha().GetFreePullAdsCooldown("Mixed"), 3600);
    EXPECT_EQ(Amount("Premium"), 1000) << "this box's pull by video is free";
    EXPECT_EQ(Pulled("Mixed", "Pack"), 0) << "and never a Common";
    EXPECT_FALSE(gacha().CanTriggerFreePullAd(box.get()));

    game().Away(1800);
    // The clock may move on a second or so while the game is away, hence the tolerance of 2.
    EXPECT_NEAR(gacha().GetFreePullAdsCooldown("Mixed"), 1800, 2);
    game().Away(1800);
    EXPECT_LE(gacha().GetFreePullAdsCooldown("Mixed"), 0);
    gacha().ProcessFreePullAdBonus(box);
    // The cooldown had just been restarted by a second free pull, so the reset has to clear both
    // the timestamp and the pull count.
    gacha().OnGachaBoxConfigReset(box.get());
    EXPECT_LE(gacha().GetFreePullAdsCooldown("Mixed"), 0);
    EXPECT_EQ(gacha().GetGachaBox("Mixed")->GetTotalPullAmount(), 0);
}

} // namespace

namespace {

TEST_F(GachaBoxStateTest, TheFreePullIsMadeOnlyWhenItsVideoIsWatched) {
    StartBoxes();
    const auto box = Box("Mixed");
    local().ads.answer = VideoAnswer::Close;
    ASSERT_TRUE(gacha().CanTriggerFreePullAd(box.get()));
    // The call returns false even though the video starts, so the result shows up only in the
    // model after the wait.
    EXPECT_FALSE(gacha().TriggerFreePullAdFlow(box)) << "the outcome comes later";
    game().Wait(2);
    EXPECT_EQ(gacha().GetGachaBox("Mixed")->GetTotalPullAmount(), 0);
    EXPECT_EQ(gacha().GetGachaBox("Mixed")->lastFreePullAdViewedTimestamp, 0);

    local().ads.answer = VideoAnswer::Watch;
    EXPECT_FALSE(gacha().TriggerFreePullAdFlow(box));
    game().Wait(2);
    EXPECT_EQ(gacha().GetGachaBox("Mixed")->GetTotalPullAmount(), 1);
    EXPECT_NEAR(gacha().GetFreePullAdsCooldown("Mixed"), 3600, 3);
    const auto events = AnalyticsEvents("economy_transactions");
    // Other transactions may be among the events, so any one that fits is enough.
    EXPECT_TRUE(std::ranges::any_of(events, [](const Json& event) {
        return event["type"].StringOr() == "AdReward" && event["context_of_offer"].StringOr() == "FreeGachaPull";
    }));
}

TEST_F(GachaBoxStateTest, AnEmptiedBoxOffersNoFreePullAndShowsNoVideoForIt) {
    StartBoxes();
    const auto box = Box("Mixed");
    const int all = gacha().GetPullsLeft("Mixed");
    // PullGachaBox returns how many pulls were made, here every one that was left.
    ASSERT_EQ(gacha().PullGachaBox(box, all), all);
    ASSERT_EQ(gacha().GetPullsLeft("Mixed"), 0);
    EXPECT_FALSE(gacha().CanTriggerFreePullAd(box.get()));

    local().ads.answer = VideoAnswer::Watch;
    // False is also the answer while a video is playing, so the list of videos shown is what
    // proves that none was started.
    EXPECT_FALSE(gacha().TriggerFreePullAdFlow(box));
    game().Wait(2);
    EXPECT_THAT(local().ads.shown(), IsEmpty());
    // Called directly, past the check that the flow makes first: the bonus itself also has to cope
    // with an empty box.
    gacha().ProcessFreePullAdBonus(box);
    EXPECT_EQ(gacha().GetGachaBox("Mixed")->lastFreePullAdViewedTimestamp, 0) << "no pull, so no cooldown";
    EXPECT_LE(gacha().GetFreePullAdsCooldown("Mixed"), 0);
}

} // namespace

namespace {

TEST_F(GachaBoxStateTest, AnItemCellShowsTheCopiesPulledChecksAnItemThatCannotBePulledAgainAndOpensItsWorker) {
    StartBoxes();
    auto* cell = Template::Find("GachaBoxItemCell")
                     .Instantiate<GachaBoxItemCell>(&ViewManager::instance().canvasPanel()->node());
    ASSERT_NE(cell, nullptr);
    // Fills the one cell with another item and returns the bar's value and whether the checkmark
    // is on. The same cell is reused, so each call must also undo what the last item left on it.
    const auto show = [&](const std::string& box, const std::string& item) {
        auto data = std::make_shared<GachaBoxItemCellData>();
        data->gachaBoxName = box;
        data->boxItemConfig = Box(box)->GetBoxItemConfig(item);
        cell->Populate(data);
        return std::pair(cell->progressBar->currentValue(), cell->completedCheckmark->node().activeSelf());
    };
    gacha().GetGachaBox("Plain")->SetGachaBoxItemPullCount("Coin", 2);
    EXPECT_EQ(show("Plain", "Coin"), std::pair(2.0, false));
    EXPECT_EQ(cell->progressBar->maxValue(), 5);
    EXPECT_EQ(cell->GetId(), "Plain_Coin");
    gacha().OnGachaBoxConfigReset(Box("Plain").get());
    // Refresh reads the pull count again for the item already in the cell, with no new data: the
    // bar falls from 2 to 0.
    cell->Refresh();
    EXPECT_EQ(cell->progressBar->currentValue(), 0);

    // Keys at their limit leave both copies in the box, but none can be pulled.
    ItemManager::instance().SetItemCount("Key", 3);
    // The bar reads 2 although no Key was pulled from the box: copies that cannot be pulled are
    // shown as done.
    EXPECT_EQ(show("Mixed", "Key"), std::pair(2.0, true));

    // A tap on a worker's cards tells of the worker; on anything else it does nothing.
    cell->OnClick();
    game().Wait(1);
    EXPECT_EQ(ViewManager::instance().activeDialog(), nullptr);
    show("Mixed", "Cards");
    cell->OnClick();
    game().Wait(1);
    const auto* info = dynamic_cast<const WorkerInfoDialog*>(ViewManager::instance().activeDialog());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->workerConfig()->name, "Bram");
}

} // namespace

namespace {

TEST_F(GachaBoxStateTest, AReloadKeepsEachBoxOnceAndTheSecondOfANameIsDropped) {
    // Plain is declared twice, inline without items and again as a file. The inline one is loaded
    // first, so an empty item list shows which of the two was kept.
    SetConfig("GachaBoxesConfig", R"({"gachaBoxes": [{"name": "Plain"}], "gachaBoxFiles": ["Plain", "Forced"]})");
    StartBoxes();
    EXPECT_EQ(gacha().GetGachaBoxConfigs()->size(), 2u);
    EXPECT_THAT(gacha().GetGachaBoxConfig("Plain")->boxItems, IsEmpty()) << "the first of a name stays";
    // Reset is a routine and needs the wait to finish before the configs are counted again.
    gacha().StartRoutine(gacha().Reset(false));
    game().Wait(1);
    EXPECT_EQ(gacha().GetAllGachaBoxConfigs().size(), 2u);
    // One warning is expected for start and reload together.
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("alrady exists")).Times(1)) << "a reload is no second Forced";
}

} // namespace
