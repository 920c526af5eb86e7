/*
 * Builds the category cell from its template inside a running game and checks what a player would
 * see and tap. A test populates the cell, steps the game once and only then reads the nested
 * cells: a category holds groups, and a group holds offers. The offers, their groups and the store
 * link come from the configs that SubscriptionTest writes before it launches the game.
 */
#include "shop/subscriptions/views/SubscriptionShopCells.h"

#include "engine/widgets/Label.h"
#include "shop/ShopManager.h"
#include "shop/subscriptions/SubscriptionTest.h"
#include "ui/core/ViewManager.h"

using namespace testing;

namespace {

class SubscriptionShopCellsTest : public SubscriptionTest {
protected:
    // The base constructor has launched the game by this point, which the template lookup and the
    // canvas panel rely on.
    SubscriptionShopCellsTest() {
        cell = Template::Find("SubscriptionShopCategoryCell")
                   .Instantiate<SubscriptionShopCategoryCell>(ViewManager::instance().canvasPanel()->pointerPanel);
    }

    /// Each group cell's name and the offers it holds.
    std::vector<std::pair<std::string, std::vector<std::string>>> Groups() const {
        // Layout order is kept for groups and offers alike, so ElementsAre checks the order shown
        // as well as the content.
        std::vector<std::pair<std::string, std::vector<std::string>>> groups;
        for (const SubscriptionGroupCell* group : cell->subscriptionGroupCellLayout->GetCells()) {
            std::vector<std::string> offers;
            for (const SubscriptionShopItemCell* offer : group->cellLayout->GetCells())
                offers.push_back(offer->GetId());
            groups.emplace_back(group->GetId(), offers);
        }
        return groups;
    }

    SubscriptionShopCategoryCell* cell = nullptr;
};

using Offers = std::vector<std::string>;

TEST_F(SubscriptionShopCellsTest, GroupsHoldTheirOffersAndAResetBringsBackEveryGroup) {
    const auto category = ShopManager::instance().GetShopCategoryConfig("Subscription");
    auto options = std::make_shared<SubscriptionShopCategoryCell::Options>();
    options->shopCategoryConfig = category;
    // Lets one group through, so "Solo" must be missing until the reset.
    options->subscriptionGroupFilter = [](const std::string& group) { return group == "SkipAds"; };
    options->showTitleBar = false;
    cell->Populate(options);
    game().Step();
    EXPECT_THAT(Groups(), ElementsAre(Pair("SkipAds", Offers{"WeeklyBundle", "MonthlyBundle"})));
    EXPECT_FALSE(cell->titleBarContainer->activeSelf());

    // The event carries just the category's name. The cell then drops the options given above:
    // both the filter and the hidden title bar are gone. Solo has no subscriptionGroup in its
    // config, and its group cell goes by its own name.
    ShopManager::categoryResetEvent("Subscription");
    game().Step();
    ASSERT_THAT(Groups(), ElementsAre(Pair("SkipAds", Offers{"WeeklyBundle", "MonthlyBundle"}),
                                      Pair("Solo", Offers{"SoloBundle"})));
    EXPECT_TRUE(cell->titleBarContainer->activeSelf());

    // Looks the cell up on each call, so no pointer from before the reset is used.
    const auto offer = [&](const std::string& name) {
        return cell->subscriptionGroupCellLayout->GetCell("SkipAds")->cellLayout->GetCell(name);
    };
    // The indicator follows valueCalloutPercentage: Monthly has 40 and shows "40% more", while
    // Weekly has none and hides it.
    EXPECT_FALSE(offer("WeeklyBundle")->valueIndicatorContainer->activeSelf());
    EXPECT_TRUE(offer("MonthlyBundle")->valueIndicatorContainer->activeSelf());
    EXPECT_EQ(offer("MonthlyBundle")->valueIndicatorText->text, "40% more");
}

TEST_F(SubscriptionShopCellsTest, TheFinePrintLinksToTheStoresPageForSubscriptions) {
    cell->Populate(ShopManager::instance().GetShopCategoryConfig("Subscription"));
    game().Step();
    Label& finePrint = *cell->finePrintText;
    // The list of offers is long: the fine print is brought to the middle of the screen.
    cell->node().SetPosition(cell->node().position() + Vec2{540, 960} - finePrint.node().worldBounds().center());
    game().Step();
    EXPECT_THAT(finePrint.text, HasSubstr(R"(<color=#2F6FA8><u><link="https://play.example/subscriptions">)"
                                          R"(https://play.example/subscriptions</link></u></color>)"));

    const Rect bounds = finePrint.node().worldBounds();
    // Where the link lands depends on how the text wraps, so it is searched for on a grid of 4
    // units. Both loops stop at the first hit.
    std::optional<Vec2> onLink;
    for (float y = bounds.min().y; y < bounds.max().y && !onLink; y += 4)
        for (float x = bounds.min().x; x < bounds.max().x && !onLink; x += 4)
            if (finePrint.LinkAt({x, y}))
                onLink = Vec2{x, y};
    // Must be an ASSERT: the next line reads the optional, which is empty if no point hit the
    // link.
    ASSERT_TRUE(onLink);
    game().TapAt(*onLink);
    EXPECT_EQ(local().device.lastOpenedUrl(), "https://play.example/subscriptions");
}

} // namespace
