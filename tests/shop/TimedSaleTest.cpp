/*
 * Checks how timed sales rotate, what they cost, what they contain and when they are announced.
 * The rotation tests write a run of sales into the config, start the game, move the clock and
 * compare the stored window of a sale with the item the category shows. Both are needed, since the
 * window carries the start and cooldown times while the item is what the player can buy. The
 * pricing and reward tests build items straight from a sale config, where the base rewards are
 * made first and then handed over to be priced.
 */
#include "progression/cards/RandomWorkerCardRewards.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/WorkerCardReward.h"
#include "shop/SmartShopTest.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/iap/IAPShopItemConfig.h"
#include "shop/interstitials/ShopItemInterstitialDialog.h"
#include "shop/smart/DynamicShopCategoryConfig.h"
#include "shop/smart/DynamicShopItemConfigs.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

using namespace testing;

namespace {

/// A run of a day: sale A is on for 60 minutes and rests 10, B is on for 120 and rests 30.
constexpr const char* RUN = R"("dynamicBundleItems": [{"name": "Run", "duration": 86400, "smartShopSaleConfigs": [
    {"$type": "DynamicPriceSmartShopSaleConfig", "name": "A", "rewardSet": "Coins", "resourceNameCost": "Premium",
     "durationTime": 3600, "cooldownTime": 600},
    {"$type": "DynamicPriceSmartShopSaleConfig", "name": "B", "rewardSet": "Coins", "resourceNameCost": "Premium",
     "durationTime": 7200, "cooldownTime": 1800}]}])";

// Windows store seconds while the tests reckon in minutes, so expected offsets are multiplied by
// this.
constexpr int MINUTE = 60;

/// Resources and cards with their amounts, other rewards by their kind.
std::vector<std::string> Listed(const Rewards& rewards) {
    // The order of the rewards is kept, so callers can check it or ignore it through their choice
    // of matcher.
    std::vector<std::string> listed;
    for (const auto& reward : rewards)
        if (const auto* resource = reward->As<ResourceReward>())
            listed.push_back(fmt::format("{} {:g}", resource->resourceName, resource->amount));
        else if (const auto* cards = reward->As<WorkerCardReward>())
            listed.push_back(fmt::format("{} {}", cards->workerName, cards->count));
        else
            listed.push_back(reward->className());
    // Amounts are printed in their shortest form, so 1000.0 reads "Points 1000".
    return listed;
}

} // namespace

class TimedSaleTest : public SmartShopTest {
protected:
    /// Starts the run, and answers when its first window opened.
    int StartRun() {
        // The config has to be in place before the game starts, because the first window is
        // expected to be open as soon as Start returns. Zero is answered when it is not, after a
        // failed expectation.
        SetSale(RUN);
        Start();
        const auto first = Window("A");
        EXPECT_TRUE(first);
        return first ? first->activeStartTimestamp : 0;
    }

    // A category without an item gives "none", so a comparison fails with a readable name instead
    // of following a null pointer.
    static std::string SaleName() {
        const auto item = OnlyItem(SALE);
        return item ? item->GetName() : "none";
    }
};

TEST_F(TimedSaleTest, TheRotationCatchesUpWithTheTimeThePlayerWasAway) {
    // Times are minutes from the start of the run; a cooldown of 0 means that none has been
    // recorded yet.
    struct Case {
        int away;
        std::string sale;
        int start, cooldown;
    };
    // Minutes after the run began. A's window ended at 60 and was over at 70; B's from 70 ended at 190 and was over
    // at 220, and B then repeats every 150 minutes.
    const std::vector<Case> cases = {{85, "B", 70, 0}, {420, "B", 370, 0}, {500, "B", 370, 490}};
    // Zero marks that no game has run yet, so the first pass has nothing to quit. After the loop
    // it holds the start of the last case, from which the checks below go on, so the case of 500
    // minutes must stay last.
    int began = 0;
    for (const Case& c : cases) {
        if (began)
            Quit();
        began = StartRun();
        // At 420 minutes, B has opened at 70, 220 and 370, and the window from 370 is on until
        // 490. At 500 that same window is over, so its cooldown is expected at 490, the moment it
        // ended, and not at the moment the player came back.
        AwayMinutes(c.away);
        EXPECT_EQ(SaleName(), c.sale) << c.away;
        const auto window = Window(c.sale);
        ASSERT_TRUE(window) << c.away;
        EXPECT_EQ(window->activeStartTimestamp - began, c.start * MINUTE) << c.away;
        // An unset cooldown is zero and is compared as zero; taking the start from it would give a
        // large negative number.
        EXPECT_EQ(window->cooldownTimestamp ? window->cooldownTimestamp - began : 0, c.cooldown * MINUTE) << c.away;
    }
    // Back at 500 the window cools down until 520, when the next cycle of B takes its place.
    AwayMinutes(19);
    // 500 and 19 minutes plus a few seconds of waiting is still short of 520, so the old window
    // must be in place. The two minutes that follow cross that mark.
    EXPECT_EQ(Window("B")->activeStartTimestamp - began, 370 * MINUTE);
    AwayMinutes(2);
    EXPECT_EQ(SaleName(), "B");
    EXPECT_EQ(Window("B")->activeStartTimestamp - began, 520 * MINUTE);
}

TEST_F(TimedSaleTest, AWindowStartsWhereTheLastOnesCooldownEndedAndTheItemStaysUntilThen) {
    const int began = StartRun();
    const auto a = OnlyItem(SALE);
    ASSERT_TRUE(a);
    // What remains is start plus duration minus now, so a window just opened has nearly its full
    // 3600 seconds left.
    EXPECT_EQ(SmartShopSystemHelper::GetRemainingActiveTimer(*a), began + 60 * MINUTE - Now());

    // Over, unbought: the cooldown is recorded at the window's end and the item stays while it runs.
    AwayMinutes(61);
    // The player returns a minute late, yet the cooldown counts from minute 60. Counting from the
    // return would push every later window back.
    EXPECT_EQ(Window("A")->cooldownTimestamp, began + 60 * MINUTE);
    // This compares pointers: the category must keep the same item object through the cooldown,
    // not an equal one built anew.
    EXPECT_EQ(OnlyItem(SALE), a);
    EXPECT_GT(SmartShopSystemHelper::GetRemainingCooldownTimer(*a), 0);
    // That makes 71 minutes, one past the end of A's cooldown. B's start is nevertheless 70, so no
    // time is lost between windows.
    AwayMinutes(10);
    EXPECT_EQ(SaleName(), "B");
    EXPECT_EQ(Window("B")->activeStartTimestamp, began + 70 * MINUTE);
}

TEST_F(TimedSaleTest, ABoughtWindowCoolsDownFromThePurchase) {
    StartRun();
    Give("Premium", 100);
    AwayMinutes(10);
    const auto a = OnlyItem(SALE);
    // The clock is read before buying, with no wait in between, so the cooldown must carry exactly
    // this second.
    const int bought = Now();
    Buy(a);
    // The thousand "Points" of "Coins" cost 10 "Premium" at 0.01 each, which leaves 90 of 100.
    EXPECT_EQ(Amount("Premium"), 90);
    EXPECT_EQ(Window("A")->cooldownTimestamp, bought);
    // The window has to outlive its sale: while it cools down it may not be archived, or the time
    // at which B follows would be lost.
    EXPECT_FALSE(SmartShopSystemHelper::CanArchiveShopItemModel(a));

    // Bought about 10 minutes in, A gives way after its 10 minutes of cooldown, near minute 20 and
    // not at 70. The comparison below allows one second either way.
    AwayMinutes(10);
    EXPECT_EQ(SaleName(), "B");
    EXPECT_NEAR(Window("B")->activeStartTimestamp, bought + 10 * MINUTE, 1);
}

TEST_F(TimedSaleTest, AWindowOfANewPlayerIsKeptAcrossARestart) {
    const int began = StartRun();
    ASSERT_TRUE(Window("A"));
    // Five minutes are well inside A's hour, so the sale alone proves little after the relaunch.
    // The unchanged start does: a window opened anew would begin at least five minutes later.
    AwayMinutes(5);
    Relaunch();
    EXPECT_EQ(SaleName(), "A");
    EXPECT_EQ(Window("A")->activeStartTimestamp, began);
    EXPECT_EQ(shop().GetActiveDynamicBundleName(), "Run");
}

TEST_F(TimedSaleTest, ARunThatHasLastedItsDurationStartsAgainFromItsFirstSale) {
    SetSale(R"("dynamicBundleItems": [{"name": "Short", "smartShopSaleConfigs": [
        {"$type": "DynamicPriceSmartShopSaleConfig", "name": "A", "rewardSet": "Coins", "resourceNameCost": "Premium",
         "durationTime": 60, "cooldownTime": 60},
        {"$type": "DynamicPriceSmartShopSaleConfig", "name": "B", "rewardSet": "Coins", "resourceNameCost": "Premium",
         "durationTime": 600, "cooldownTime": 60}]}])");
    Start();
    // The shop keeps the start of the run itself, apart from the start of each window.
    const int began = shop().GetStartActiveDynamicBundleTime();
    // A is on for 60 seconds and rests 60, so after 120 seconds, and the few of waiting, B is on.
    AwayMinutes(2);
    EXPECT_EQ(SaleName(), "B");
    // B's window, from 120 seconds on, outlasts the run of 180 seconds: it goes on until it is over, also across a
    // restart, and only the build after it starts the run again.
    AwayMinutes(1.5);
    // Some 216 seconds have passed, more than the run's 180. The run counts as expired while B is
    // still on, so expiry alone must not take the sale away.
    EXPECT_TRUE(shop().HasActiveDynamicBundleExpired(SALE, "Short"));
    Relaunch();
    EXPECT_EQ(SaleName(), "B");
    AwayMinutes(10);
    EXPECT_EQ(SaleName(), "A");
    // The earliest new start is the end of B's cooldown: 60 + 60 for A and 600 + 60 for B make 780
    // seconds.
    EXPECT_GE(shop().GetStartActiveDynamicBundleTime(), began + 780);
    // The new run and its first window begin at the same second, and nothing of B's window is
    // carried over.
    EXPECT_EQ(Window("A")->activeStartTimestamp, shop().GetStartActiveDynamicBundleTime());
    EXPECT_FALSE(Window("B"));
}

TEST_F(TimedSaleTest, AStaticItemTakesTheCategoryOverAndClearsTheRun) {
    // The run's text ends without a comma, so the static list is joined to it with one. Its item
    // waits for a counter, which lets the run begin first.
    SetSale(std::string(RUN) + R"(, "staticBundleItems": [{"shopItem": {"$type": "RewardShopItemConfig",
        "name": "Fixed", "rewardSetOverride": "Coins", "prereqs": [{"$type": "CounterPrerequisite",
        "key": "Fixed", "value": 1}]}}])");
    Start();
    EXPECT_EQ(SaleName(), "A");
    UserManager::instance().SetCounter("Fixed", 1);
    // With the condition met, the reset drops the run, and the wait gives the shop time to build
    // the category again.
    shop().ResetDynamicBundles();
    game().Wait(2);
    EXPECT_EQ(SaleName(), "Fixed");
    EXPECT_EQ(OnlyItem(SALE)->GetCategory(), SALE);
    EXPECT_EQ(shop().GetActiveDynamicBundleName(), "");
    // Name, start time and window must go together; a window left behind would still describe a
    // sale that is no longer on.
    EXPECT_EQ(shop().GetStartActiveDynamicBundleTime(), 0);
    EXPECT_FALSE(Window("A"));
}

TEST_F(TimedSaleTest, ThePriceIsWhatTheRewardsAreWorthDividedByTheOfferValue) {
    Start();
    struct Case {
        std::string rewardSet;
        int offerValue;
        std::string cost;
    };
    // "Coins" are worth 10 "Premium", "Crumbs" 1, which leaves the template's price.
    const std::vector<Case> cases = {{"Coins", 0, "Premium 10"},
                                     {"Coins", 1, "Premium 10"},
                                     {"Coins", 3, "Premium 3.333"},
                                     {"Crumbs", 3, "Points 7"}};
    for (const Case& c : cases) {
        // Each case gets a fresh sale and template, so no price or offer value carries over to the
        // next.
        DynamicPriceSmartShopSaleConfig sale;
        sale.name = "Priced";
        sale.rewardSet = c.rewardSet;
        sale.resourceNameCost = "Premium";
        sale.offerValue = c.offerValue;
        DynamicRewardsShopItemConfig templateItem;
        templateItem.resourceCostName = "Points";
        templateItem.resourceCostAmount = 7;
        // The rewards are built first because the price is worked out from them. With "Coins" and
        // an offer value of 3, 1000 at 0.01 is 10, and a third of it prints as 3.333 at four
        // digits.
        const auto item = sale.BuildShopItemConfig(SALE, sale.BuildBaseRewards(nullptr), &templateItem);
        ASSERT_TRUE(item);
        EXPECT_EQ(fmt::format("{} {:.4g}", item->resourceCostName, item->resourceCostAmount), c.cost) << c.rewardSet;
        // An offer value below 2 gives no discount, so the item carries 0 for it.
        EXPECT_EQ(item->offerValue, c.offerValue >= 2 ? c.offerValue : 0);
    }
    log.TakeWarnings();
}

TEST_F(TimedSaleTest, TheNewSaleInterstitialIsQueuedOnceADay) {
    // This lifts the prerequisite with which the fixture keeps sale interstitials off.
    PatchConfig("ShopConfig", R"({"saleBundleInterstitialPrereqs": null})");
    StartRun();
    const auto first = OnlyItem(SALE);
    const auto later = std::make_shared<DynamicRewardsShopItemConfig>();
    // The start has used up the day's announcement. Emptying the slot first shows that the next
    // item is refused because of the daily flag, not because the slot is taken.
    shop().RemoveShopItemForNewInterstitial();
    shop().QueueNewDynamicShopCategoryItemDialogForDisplay(later);
    EXPECT_FALSE(shop().GetShopItemForNewInterstitial());
    EXPECT_TRUE(shop().GetDailyNewBundleDisplayedFlag());

    // Clearing the flag stands for a new day, and the same item is now accepted.
    shop().SetDailyNewBundleDisplayedFlag(false);
    shop().QueueNewDynamicShopCategoryItemDialogForDisplay(later);
    EXPECT_EQ(shop().GetShopItemForNewInterstitial(), later);
    EXPECT_NE(first, later);
}

TEST_F(TimedSaleTest, ASaleThePlayerHasSeenIsNotAnnouncedAsNewOnALaterDay) {
    PatchConfig("ShopConfig", R"({"saleBundleInterstitialPrereqs": null})");
    // The sales announced as new, as the player closes each announcement.
    std::vector<std::string> announced;
    // An announcement counts once it is closed, so one left open would be missing from the list.
    // The context tells new sales from other interstitials, such as that of an ended sale.
    listener.Listen(BaseDialog::OnDialogClosed, [&](BaseDialog& dialog) {
        const auto* shown = dynamic_cast<ShopItemInterstitialDialog*>(&dialog);
        if (shown && shown->dialogOptions() && shown->dialogOptions()->context == "new_bundle")
            announced.push_back(shown->shopItemConfig()->GetName());
    });
    // A welcome back and the ended sale's announcement may come first.
    const auto closeWhatComes = [&] {
        // Dialogs may follow one another, so whatever is active is closed once a second for ten
        // seconds.
        for (int second = 0; second < 10; ++second) {
            game().Wait(1);
            if (auto* dialog = ViewManager::instance().activeDialog())
                dialog->Close();
        }
    };
    StartRun();
    EXPECT_THAT(announced, ElementsAre("A"));

    // A later day, and a later start, while A's window is still on.
    shop().SetDailyNewBundleDisplayedFlag(false);
    // Twenty minutes in, A has forty left, so the relaunch finds the same window.
    AwayMinutes(20);
    Relaunch();
    closeWhatComes();
    EXPECT_THAT(announced, ElementsAre("A"));
    EXPECT_FALSE(shop().GetDailyNewBundleDisplayedFlag()) << "the day's announcement waits for a sale that is new";

    // B's window is.
    AwayMinutes(51);
    // 20 and 51 minutes are past minute 70, where B's window opens. The flag is still clear, so B
    // can be announced.
    closeWhatComes();
    EXPECT_THAT(announced, ElementsAre("A", "B"));
}

TEST_F(TimedSaleTest, ASaleWithAConverterIsSoldForRealMoneyOnTheSameWindow) {
    SetSale(R"("dynamicBundleItems": [{"name": "Run", "smartShopSaleConfigs": [
        {"$type": "DynamicPriceSmartShopSaleConfig", "name": "A", "rewardSet": "Coins", "resourceNameCost": "Premium",
         "durationTime": 3600, "cooldownTime": 600, "iapConverter": {"minRealMoneyValue": 199}}]}])");
    Start();
    // The cast tells the converted item from a plain one, which would be sold for "Premium".
    const auto item = std::dynamic_pointer_cast<IAPConverterShopItemConfig>(OnlyItem(SALE));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetName(), "A");
    EXPECT_EQ(item->GetEconomyEventContext(), "DynamicBundle");
    EXPECT_TRUE(std::dynamic_pointer_cast<DynamicRewardsShopItemConfig>(item->internalShopItemConfig));
    // The converted item has to find the window under the sale's name, or its timer would not
    // follow A's.
    EXPECT_EQ(SmartShopSystemHelper::GetRemainingActiveTimer(*item), Window("A")->activeStartTimestamp + 3600 - Now());
    log.TakeWarnings();
}

TEST_F(TimedSaleTest, AnIncludedItemAddsItsRewardsAndItsPriceWhileCardsDrawnAtRandomAreNotPriced) {
    Start();
    auto lamp = std::make_shared<RewardShopItemConfig>();
    lamp->name = "Lamp";
    lamp->category = "Extras";
    lamp->rewardSetOverride = "Crumbs";
    lamp->resourceCostName = "Premium";
    lamp->resourceCostAmount = 40;
    // The lamp must be in the shop before the sale is built, since the sale refers to it by name.
    shop().AddShopItemConfig(lamp);

    DynamicPriceSmartShopSaleConfig sale;
    sale.name = "Bundle";
    sale.rewardSet = "Coins";
    sale.resourceNameCost = "Premium";
    sale.offerValue = 2;
    // "Nowhere" matches no item in the shop; the sale can still be built and the name adds
    // nothing.
    sale.includedShopItemNames = {"Lamp", "Nowhere"};
    EXPECT_TRUE(sale.CanBuildNewShopItemConfig(nullptr));
    Rewards rewards = sale.BuildBaseRewards(nullptr);
    // A reward of one to three cards has no fixed worth, so it adds nothing to the price and
    // leaves a warning.
    rewards.push_back(std::make_shared<WorkerCardRangeReward>("Bram", 1, 3));
    const auto item = sale.BuildShopItemConfig(SALE, rewards, nullptr);
    ASSERT_TRUE(item);
    // "Coins" are worth 10, the lamp 40, and the two halved.
    EXPECT_EQ(fmt::format("{} {:g}", item->resourceCostName, item->resourceCostAmount), "Premium 25");
    // The included item's rewards come last. It counts with its own price of 40, not with the
    // worth of its "Crumbs".
    EXPECT_THAT(Listed(item->GetRewards()), ElementsAre("Points 1000", "WorkerCardRangeReward", "Points 150"));
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("WorkerCardRangeReward cannot be appreciate it correctly")));
}

TEST_F(TimedSaleTest, AWorkerSaleSellsWhatAutomationAsksOfTheWorkersNearestToIt) {
    SetConfig("workers/Test", R"([{"name": "Bram", "rarity": "Common"}, {"name": "Hazel", "rarity": "Common"},
        {"name": "Tilly", "rarity": "Common"}, {"name": "Corin", "rarity": "Rare"}])");
    SetLevels({R"("investments": [{"name": "Market"},
        {"name": "Storehouse", "automation": {"unlockCost": 100, "workerLevels": {"Corin": 2}}},
        {"name": "Sawmill", "automation": {"unlockCost": 100, "workerLevels": {"Bram": 2, "Hazel": 2}}},
        {"name": "Windmill", "automation": {"unlockCost": 100, "workerLevels": {"Tilly": 2}}}])",
               ""});
    Start();
    // Automation asks level 2 of each: Bram lacks one level, Corin and Hazel two, Tilly none.
    workers().SetWorkerLevel("Bram", 1);
    // Tilly is already at the level asked for, so no case may offer her cards.
    workers().SetWorkerLevel("Tilly", 2);
    struct Case {
        int maxWorkers, minWorkerLevelDelta;
        bool addWorkersResources;
        std::vector<std::string> rewards;
    };
    // Level 2 takes 3 cards from none and 2 from level 1, and a Common 10 "Workers" from either; a Rare has no price.
    const std::vector<Case> cases = {{2, 0, true, {"Points 150", "Bram 2", "Corin 3", "Workers 10"}},
                                     {3, 1, false, {"Points 150", "Corin 3", "Hazel 3"}},
                                     {0, 0, true, {"Points 150"}}};
    for (const Case& c : cases) {
        // With two workers, Bram at one level short comes first and Corin follows; only Bram adds
        // "Workers". A least delta of 1 leaves Bram out, so just two are found although three are
        // allowed. With no workers the plain reward set remains.
        DynamicWorkerRewardSmartShopSaleConfig sale;
        sale.rewardSet = "Crumbs";
        sale.maxWorkers = c.maxWorkers;
        sale.minWorkerLevelDelta = c.minWorkerLevelDelta;
        sale.addWorkersResources = c.addWorkersResources;
        EXPECT_THAT(Listed(sale.BuildBaseRewards(nullptr)), UnorderedElementsAreArray(c.rewards)) << c.maxWorkers;
    }
    // The sale adds cards to what it got from the reward set. The set itself must be unchanged
    // afterwards, or each build would make it longer.
    EXPECT_THAT(Listed(RewardHelper::GetRewardsFromRewardSet("Crumbs")), ElementsAre("Points 150"));
    log.TakeWarnings();
}
