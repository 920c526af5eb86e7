#include "progression/statistics/StatisticManager.h"
#include "shop/ShopTest.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

using namespace testing;

namespace {

class ShopUpkeepTest : public ShopTest {
protected:
    /// The names that `categoryResetEvent` announces from now on.
    std::vector<std::string>& Announced() {
        listener.Listen(ShopManager::categoryResetEvent,
                        [this](const std::string& name) { m_announced.push_back(name); });
        return m_announced;
    }

private:
    std::vector<std::string> m_announced;
};

TEST_F(ShopUpkeepTest, ACategoryWithoutItemsIsAnnouncedOnceASecond) {
    StartShop();
    auto& announced = Announced();
    ASSERT_TRUE(game().WaitUntil([&] { return !announced.empty(); }, 2));
    announced.clear();
    game().Wait(2.5);
    EXPECT_THAT(announced, ElementsAre("Empty", "Empty"));
}

TEST_F(ShopUpkeepTest, AQueuedSaleWaitsForTheBareBoardAndTheExpiredOneGoesFirst) {
    StartShop();
    shop().QueueNewDynamicShopCategoryItemDialogForDisplay(Item("Lamp"));
    shop().QueueExpiredDynamicShopCategoryItemDialogForDisplay(Item("Torch"));
    EXPECT_EQ(shop().GetShopItemForExpiredInterstitial(), Item("Torch"));
    EXPECT_TRUE(shop().GetDailyNewBundleDisplayedFlag());

    DialogHelper::DisplayAlertDialog("Hold", "on", nullptr);
    game().Wait(2);
    EXPECT_EQ(TopDialog(), "ConfirmDialog");
    EXPECT_EQ(shop().GetShopItemForExpiredInterstitial(), Item("Torch"));

    ViewManager::instance().CloseAllDialogs();
    game().Wait(1.5);
    EXPECT_EQ(TopDialog(), "SmartCategoryInterstitialDialog");
    EXPECT_EQ(shop().GetShopItemForExpiredInterstitial(), nullptr);
    EXPECT_EQ(shop().GetShopItemForNewInterstitial(), Item("Lamp")) << "one a tick, the new one later";

    ViewManager::instance().CloseAllDialogs();
    game().Wait(1.5);
    EXPECT_EQ(TopDialog(), "SmartCategoryInterstitialDialog");
    EXPECT_EQ(shop().GetShopItemForNewInterstitial(), nullptr);
}

TEST_F(ShopUpkeepTest, TheDailyResetClearsTheDayMarksAndRenewsTheBlackMarket) {
    StartShop();
    shop().SetDailyNewBundleDisplayedFlag(true);
    shop().SetDailyExpiredBundleDisplayedFlag(true);
    const auto& announced = Announced();
    StatisticManager::dailyStatisticsResetEvent();
    EXPECT_FALSE(shop().GetDailyNewBundleDisplayedFlag());
    EXPECT_FALSE(shop().GetDailyExpiredBundleDisplayedFlag());
    EXPECT_THAT(announced, ElementsAre("BlackMarket"));
}

} // namespace
