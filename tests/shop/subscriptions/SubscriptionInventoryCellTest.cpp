/*
 * Opens the inventory on a running subscription and follows its cell through the term: countdown,
 * claim button, remaining rewards and notification dot. Time is passed first and the game then run
 * for a moment, so that the open cell can refresh itself before it is read.
 */
#include "shop/subscriptions/views/SubscriptionInventoryCell.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "shop/subscriptions/SubscriptionTest.h"
#include "ui/core/ViewManager.h"
#include "ui/inventory/InventoryDialog.h"
#include "ui/notices/NotificationDotUtil.h"

using namespace testing;

namespace {

class SubscriptionInventoryCellTest : public SubscriptionTest {
protected:
    SubscriptionInventoryCell& Open() {
        dialog = ViewManager::instance().StackDialog<InventoryDialog>(false);
        game().Wait(0.5);
        EXPECT_THAT(dialog->GetCellIds(), ElementsAre("Weekly", "Ring"));
        return *dialog->GetCell("Weekly")->As<SubscriptionInventoryCell>();
    }

    /// The remaining periods, the countdown and whether the claim button shows, as the cell reads them now.
    static std::tuple<std::string, std::string, bool> Shown(const SubscriptionInventoryCell& cell) {
        // A dash stands for a hidden text, so stale text in a hidden label cannot pass for a shown
        // one.
        const auto textIfShown = [](const Label& label) {
            return label.node().activeInHierarchy() ? label.text : std::string("-");
        };
        return {textIfShown(*cell.remainingPeriodsText),
                cell.timerPanel->activeInHierarchy() ? cell.timerText->text : std::string("-"),
                cell.claimButton->node().activeInHierarchy()};
    }

    InventoryDialog* dialog = nullptr;
};

TEST_F(SubscriptionInventoryCellTest, ACellCountsThePeriodsDownAndItsClaimCollectsTheCurrentOne) {
    subscriptions().StartSubscription("Weekly");
    const double premium = Premium();
    SubscriptionInventoryCell& cell = Open();
    EXPECT_TRUE(NotificationDotUtil::HasVisibleNotificationDot(&cell.node()));
    // The first of the seven rewards was paid at the start, which leaves six.
    EXPECT_EQ(Shown(cell), std::tuple("6 of 7 rewards to come", "1d", false));

    Pass(DAY);
    game().Wait(1.5);
    EXPECT_EQ(Shown(cell), std::tuple("6 of 7 rewards to come", "-", true));
    game().Tap("ClaimButton");
    EXPECT_EQ(Premium(), premium + 5);
    // The wait of 1.5 seconds has already eaten into the new day, hence not a full "1d".
    EXPECT_EQ(Shown(cell), std::tuple("5 of 7 rewards to come", "23h 59m", false));

    // The last day's reward leaves nothing to count down to, though the ring is held until the term ends.
    Pass(5 * DAY);
    game().Wait(1.5);
    game().Tap("ClaimButton");
    // Days 2 to 5 went unclaimed and are lost: two claims pay 5 each, and the last day adds 100.
    EXPECT_EQ(Premium(), premium + 2 * 5 + 100);
    EXPECT_EQ(Shown(cell), std::tuple("-", "-", false));

    dialog->Close();
    game().Wait(0.5);
    EXPECT_FALSE(NotificationDotUtil::HasVisibleNotificationDot(&Open().node()));
}

} // namespace
