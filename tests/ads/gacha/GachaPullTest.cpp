/*
 * Pulls from the test boxes through the manager and checks what was drawn, paid, granted and
 * logged. Each test launches first, then compares the player's resources, cards and items with the
 * pull counts in the box's model. That model keeps its counts and its streak of Commons from one
 * pull to the next, so some tests write to it directly to reach a rare state without drawing for
 * it.
 */
#include <array>

#include "ads/gacha/GachaBoxTest.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "state/items/ItemManager.h"
#include "ui/core/ViewManager.h"

using namespace testing;

namespace {

class GachaPullTest : public GachaBoxTest {
protected:
    /// Pulls the box empty a copy at a time, then refills it; the 1-based place at which the Gem came.
    static int PlaceOfGemInOneRun(const std::string& box) {
        // Zero stands for "no Gem seen", which the caller counts in a slot of its own.
        int place = 0;
        for (int pull = 1; pull <= 6; ++pull) {
            EXPECT_EQ(gacha().PullGachaBox(Box(box), 1), 1);
            // The Gem's count stays at 1 for the rest of the run, so only the first pull that
            // shows it may set the place.
            if (place == 0 && Pulled(box, "Gem") == 1)
                place = pull;
        }
        // Without the refill the next run would find an empty box. The spread expected below also
        // needs the streak of Commons to start again: a Gem drawn first is followed by five Coins,
        // which would otherwise force the next run's first pull.
        gacha().GetGachaBox(box)->Reset();
        return place;
    }
};

TEST_F(GachaPullTest, ManySeededRunsDrawEveryCopyAlikeUntilThreeCommonsForceTheRare) {
    StartBoxes();
    constexpr int RUNS = 1200;
    // Seven slots let the 1-based place serve as the index, with slot 0 for runs without a Gem.
    std::array<int, 7> plain{}, forced{};
    for (int run = 0; run < RUNS; ++run) {
        ++plain[PlaceOfGemInOneRun("Plain")];
        ++forced[PlaceOfGemInOneRun("Forced")];
    }
    // Each of the six copies is as likely to come at any place; the forced pick takes the Gem fourth whenever the
    // first three were Coins, which is half the runs.
    EXPECT_EQ(plain[0] + forced[0], 0) << "every run empties the box and so draws the Gem";
    // With 1200 runs each place expects 200 Gems with a standard deviation of about 13, so a
    // margin of 60 leaves chance little room to fail the test while still showing a skewed draw.
    for (int place = 1; place <= 6; ++place)
        EXPECT_NEAR(plain[place], RUNS / 6.0, 60) << "place " << place;
    for (int place = 1; place <= 3; ++place)
        EXPECT_NEAR(forced[place], RUNS / 6.0, 60) << "place " << place;
    // Three Coins come first with a chance of 5/6 * 4/5 * 3/4 = 1/2, so about 600 runs reach the
    // forced pick.
    EXPECT_NEAR(forced[4], RUNS / 2.0, 60);
    EXPECT_EQ(forced[5] + forced[6], 0);
    // Both boxes run 1200 times at 1105 Points a run, 2,652,000 in all.
    EXPECT_EQ(Amount("Points"), 2 * RUNS * (5 + 100 + 1000)) << "each run pays every copy and its completion once";
}

TEST_F(GachaPullTest, AForcedPickWithoutANonCommonLeftFallsBackToTheWeights) {
    StartBoxes();
    const auto box = Box("Forced");
    const auto model = gacha().GetGachaBox("Forced");
    // The box's only non-Common is marked as taken and the streak is set to its threshold of 3, so
    // the next pull is due to be forced with nothing to force.
    model->SetGachaBoxItemPullCount("Gem", 1);
    model->consecutiveCommonPulls = 3;
    EXPECT_EQ(gacha().PullGachaBox(box, 2, false, true), 2);
    EXPECT_EQ(Pulled("Forced", "Coin"), 2);
    // The streak keeps counting past its threshold: 3 + 2 = 5.
    EXPECT_EQ(gacha().GetConsecutiveCommonPulls("Forced"), 5);
}

TEST_F(GachaPullTest, TheCappedAmountIsWhatIsPricedAndPaidBeforeAnythingIsDrawn) {
    // Six copies: 10 each one at a time, and 50 more for each from the third on. Ten would cost 8 each plus 200.
    StartBoxes(R"("resources": {"Points": 0, "Premium": 270})");
    const auto box = Box("Priced");
    EXPECT_EQ(std::dynamic_pointer_cast<ResourceCost>(gacha().GetTotalCostForPullAmount(box.get(), 10))->amount, 280);
    EXPECT_EQ(gacha().GetPurchaseablePullAmount(box.get()), 6);
    EXPECT_EQ(gacha().PullGachaBox(box, 10), 6);
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("requested 10 pulls, but only 6 pulls left. Capping.")));
    EXPECT_EQ(Amount("Premium"), 10);
    EXPECT_EQ(Amount("Points"), 5 + 100 + 1000);
    const Json economy = AnalyticsEvents("economy_transactions").back();
    EXPECT_EQ(economy["type"].StringOr(), "Priced - EventLootBox - DefaultLootBox");
    EXPECT_EQ(economy["resources_summary"].StringOr(), "Priced; Default; 6; 6; 6; False; False");
    EXPECT_EQ(economy["hard_currency_change"].StringOr(), "-260");

    // The refilled box starts at the first price again; what cannot be paid draws nothing.
    EXPECT_EQ(gacha().GetPullsLeft("Priced"), 6);
    // Two pulls would cost 20 and only 10 Premium are left. The whole request is refused; it is
    // not cut down to the one pull that could be paid.
    EXPECT_EQ(gacha().PullGachaBox(box, 2), 0);
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("Unable to cover pull costs.")));
    EXPECT_EQ(gacha().GetGachaBox("Priced")->GetTotalPullAmount(), 0);
    EXPECT_EQ(gacha().PullGachaBox(box, 1), 1);
    EXPECT_EQ(Amount("Premium"), 0);

    // An amount that the box does not sell has no price, and is not given away.
    EXPECT_EQ(gacha().PullGachaBox(Box("Deal"), 3), 0);
    EXPECT_EQ(gacha().GetGachaBox("Deal")->GetTotalPullAmount(), 0);
    EXPECT_EQ(gacha().PullGachaBox(Box("Deal"), 3, true), 3) << "a free pull needs no price";
}

TEST_F(GachaPullTest, ACompletionPaysOnceAndRefillsWithinItsLimitThenTheEmptyBoxRefuses) {
    StartBoxes(R"("resources": {"Points": 0, "Premium": 100000})");
    const auto box = Box("Priced");
    ASSERT_EQ(gacha().PullGachaBox(box, 6), 6);
    EXPECT_EQ(Amount("Points"), 1105);
    EXPECT_FALSE(gacha().IsGachaBoxCompleted("Priced")) << "the first of two completions refills the box at once";
    EXPECT_EQ(gacha().GetPullsLeft("Priced"), 6);
    EXPECT_TRUE(box->IsEnabled());

    ASSERT_EQ(gacha().PullGachaBox(box, 6), 6);
    EXPECT_EQ(Amount("Points"), 2 * 1105);
    EXPECT_TRUE(gacha().IsGachaBoxCompleted("Priced"));
    EXPECT_EQ(gacha().GetPullsLeft("Priced"), 0);
    EXPECT_FALSE(box->IsEnabled()) << "its limit of completions is reached";

    // Clearing the flag by hand leaves a box that is not marked completed but has no copies left.
    // The refusal must then come from the empty counts, and it may neither take Premium nor set
    // the flag again.
    const double premium = Amount("Premium");
    gacha().GetGachaBox("Priced")->completed = false;
    EXPECT_EQ(gacha().PullGachaBox(box, 1), 0);
    EXPECT_EQ(Amount("Points"), 2 * 1105) << "an empty box grants no completion reward";
    EXPECT_EQ(Amount("Premium"), premium);
    EXPECT_FALSE(gacha().IsGachaBoxCompleted("Priced"));
}

TEST_F(GachaPullTest, EachCopyOfAPackOrACardIsItsOwnGrantAndTheDialogShowsWhatWasGiven) {
    StartBoxes();
    Box("Mixed")->prefab = "Chest_Wooden";
    // The save may already hold cards of this worker, so the check is on the difference.
    const int cards = workers().GetWorkerCards("Bram");
    EXPECT_EQ(gacha().PullGachaBox(Box("Mixed"), 8), 8);
    EXPECT_EQ(Amount("Points"), 15) << "three packs";
    EXPECT_EQ(workers().GetWorkerCards("Bram"), cards + 3);
    EXPECT_EQ(ItemManager::instance().GetItemCount("Key"), 2);
    EXPECT_EQ(Pulled("Mixed", "Pack") + Pulled("Mixed", "Cards") + Pulled("Mixed", "Key"), 8);

    game().Wait(1);
    const auto* dialog = dynamic_cast<const RewardsConfirmDialog*>(ViewManager::instance().activeDialog());
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> shown;
    for (const auto& reward : dialog->rewards())
        shown.push_back(reward->Summarize());
    // Eight grants appear as three entries, because equal rewards are summed: 3 * 5 Points, 3
    // cards and 2 Keys.
    EXPECT_THAT(shown, UnorderedElementsAre(HasSubstr("15"), HasSubstr("3"), HasSubstr("2")));
}

TEST_F(GachaPullTest, PullsLeftCountTheRewardLimits) {
    StartBoxes();
    // Two copies are in the box, but a holder of 2 out of 3 has room for one, and the smaller
    // number counts.
    ItemManager::instance().SetItemCount("Key", 2);
    const auto key = Box("Mixed")->GetBoxItemConfig("Key");
    EXPECT_EQ(gacha().GetPullsLeftForBoxItem(key.get(), "Mixed"), 1) << "room for one more Key";
    ItemManager::instance().SetItemCount("Key", 3);
    EXPECT_EQ(gacha().GetPullsLeftForBoxItem(key.get(), "Mixed"), 0);
    // The two Keys drop out of the 8 copies, which leaves 3 packs and 3 cards. Pulling all six
    // then shows that the draw skips the Keys as well.
    EXPECT_EQ(gacha().GetPullsLeft("Mixed"), 6);
    EXPECT_EQ(gacha().PullGachaBox(Box("Mixed"), 6), 6);
    EXPECT_EQ(Pulled("Mixed", "Key"), 0) << "a reward at its limit is never drawn";
    EXPECT_TRUE(gacha().GetGachaBox("Mixed")->completed == false) << "the box has no completion reward";
}

} // namespace
