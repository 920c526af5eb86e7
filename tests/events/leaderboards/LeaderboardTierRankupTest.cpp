// The rank-up view: the previous tier, then the new one, and the burst on the tier reached or left.
#include "events/leaderboards/views/LeaderboardTierRankup.h"
#include "engine/scene/Template.h"
#include "support/ViewTest.h"

namespace {

// Builds the view from JSON written in the test, fires the animation's events by hand and reads
// the outcome back as a short string such as "2*". ShowTiers has to run before Shown, which looks
// the nodes up by the names given there.
class LeaderboardTierRankupTest : public ViewTest {
protected:
    /// Three tiers, each with its burst, and with `stray` a fourth child that is no tier.
    LeaderboardTierRankup& ShowTiers(bool stray = false) {
        std::string tiers;
        // Doubled braces come out as single ones, and {1} puts a comma before every tier but the
        // first. Tier 1 thus becomes a child "Tier1" whose controller points at its own child
        // "Pfx1".
        for (int tier = 0; tier < 3; ++tier)
            tiers += fmt::format(R"({1}{{"name": "Tier{0}", "LeaderboardTierAnimationController": {{"pfx": "#Pfx{0}"}},
                                     "children": [{{"name": "Pfx{0}"}}]}})",
                                 tier, tier ? "," : "");
        Node& view = Show(R"({"LeaderboardTierRankup": {"leaderboardTierRankupAnimationController": "#Controller"},
            "children": [{"name": "Controller", "LeaderboardTierRankupAnimationController": {"tiersContainer": "#Tiers"},
                          "children": [{"name": "Tiers", "children": [)" +
                          tiers + (stray ? R"(, {"name": "Stray"})" : "") + "]}]}]}");
        // The tiers take the indexes 0 to 2, so the stray child is index 3. Taking its warning
        // here leaves the log to what the test itself sets off.
        if (stray)
            EXPECT_THAT(
                log.TakeWarnings(),
                testing::ElementsAre("Missing LeaderboardTierAnimationController for tier animation at index 3"));
        return *view.GetComponent<LeaderboardTierRankup>();
    }

    /// Which tiers show, and which of them bursts: "1*" is tier 1 with its burst.
    std::string Shown() {
        std::string shown;
        for (int tier = 0; tier < 3; ++tier)
            if (Find(fmt::format("Tier{}", tier)).activeSelf())
                shown += std::to_string(tier) + (Find(fmt::format("Pfx{}", tier)).activeSelf() ? "*" : "");
        return shown;
    }
};

TEST_F(LeaderboardTierRankupTest, TheStartShowsThePreviousTierAndTheSwapTheNewOneBurstingWhereThePlayerGotTo) {
    const struct {
        int previous, current;
        std::string atStart, afterSwap;
    } cases[] = {
        {1, 2, "1", "2*"}, // up: the tier reached bursts
        {2, 1, "2*", "1"}, // down: the tier left bursts
        {1, 1, "1", "1"},  // the same tier: no burst
        {0, 7, "0", "2*"}, // past the last tier: the last one
    };
    for (const auto& [previous, current, atStart, afterSwap] : cases) {
        LeaderboardTierRankup& view = ShowTiers();
        EXPECT_EQ(Shown(), "") << "every tier starts hidden";
        std::string handlers;
        view.Populate(
            previous, current, [&] { handlers += "start "; }, [&] { handlers += "swap "; }, [&] { handlers += "end"; });
        // The three events are called directly, in the order of the animation, so that the tiers
        // can be read between them without waiting for any clip to play.
        auto& controller = *view.leaderboardTierRankupAnimationController;
        controller.OnAnimationStart();
        EXPECT_EQ(Shown(), atStart) << previous << " to " << current;
        controller.OnAnimatonSwap();
        EXPECT_EQ(Shown(), afterSwap) << previous << " to " << current;
        controller.OnAnimationEnd();
        EXPECT_EQ(handlers, "start swap end");
        // The next case builds nodes with the same names, so this view must be gone before Find
        // looks for them again.
        view.node().Destroy();
        Step();
    }
}

TEST_F(LeaderboardTierRankupTest, AMissingTierIsToldAndTheHandlersStillRun) {
    LeaderboardTierRankup& view = ShowTiers(true);
    int handled = 0;
    view.Populate(-1, 1, [&] { ++handled; }, [&] { ++handled; }, [&] { ++handled; });
    auto& controller = *view.leaderboardTierRankupAnimationController;
    EXPECT_EQ(controller.GetTierRectTransformByIndex(-1), nullptr);
    controller.OnAnimationStart();
    controller.OnAnimatonSwap();
    // The previous tier -1 has no node, so showing it at the start and hiding it at the swap each
    // leave one warning. Tier 1 exists and adds none.
    EXPECT_THAT(log.TakeWarnings(),
                testing::ElementsAre(testing::HasSubstr("Failed to set show to True for previousTier"),
                                     testing::HasSubstr("Failed to set show to False for previousTier")));
    controller.OnAnimationEnd();
    EXPECT_EQ(handled, 3);
    // Going from -1 to 1 counts as up, so the tier reached still bursts.
    EXPECT_EQ(Shown(), "1*");
}

TEST_F(LeaderboardTierRankupTest, TheShippedAnimationSwapsTheTiersOnItsOwn) {
    const Ref<Node> view = Template::Find("LeaderboardTierRankup").Instantiate();
    std::string handlers;
    view->GetComponent<LeaderboardTierRankup>()->Populate(
        4, 5, [&] { handlers += "start "; }, [&] { handlers += "swap "; }, [&] { handlers += "end"; });
    // Nothing calls the controller here: the handlers can run only if the template's own animation
    // raises all three events, in order, within these three seconds.
    Step();
    RunFor(3);
    EXPECT_EQ(handlers, "start swap end");
    EXPECT_FALSE(Find("Tier4").activeSelf());
    EXPECT_TRUE(Find("Tier5").activeSelf());
    EXPECT_TRUE(Find("Tier5").FindChild("Pfx")->activeSelf());
}

} // namespace
