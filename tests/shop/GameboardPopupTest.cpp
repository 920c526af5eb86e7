/*
 * Shows the game board's banner in its expanded and collapsed sizes and checks what it displays,
 * what it reports to analytics and what a tap on it opens. A test fills a settings object with a
 * shop category, populates the banner from it and hands the same object to the manager as a click.
 * The test of the subscription options stands apart: it runs without a game and checks the group
 * filter that the subscription dialog works with.
 */
#include "support/GameTest.h"

#include "content/text/LocalizationManager.h"
#include "engine/widgets/Label.h"
#include "shop/interstitials/SubscriptionCategoryInterstitialDialog.h"
#include "shop/popup/GameboardPopupManager.h"
#include "ui/core/ViewManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameboardPopupTest : public GameTest {
protected:
    /// A shop with no categories, and a banner that advertises none of its own.
    GameboardPopupTest() {
        // Both configs have to be set before Launch(). With no categories to advertise, the banner
        // shows just what a test populates it with, and its events come from the test's own calls.
        SetConfig("ShopConfig", R"({"includedFileNames": {}})");
        SetConfig("GameboardPopupConfig", R"({"popupCategories": []})");
        Launch();
    }

    static GameboardPopupManager& popups() { return GameboardPopupManager::instance(); }
    static GameboardPopup& banner() { return *Ref(popups().GetPopup()); }

    /// "result/sub element" of each of the banner's navigation events.
    std::vector<std::string> BannerEvents() {
        // Events of other origins are skipped and the order of reporting is kept, so a test can
        // check the sequence as well as the count.
        std::vector<std::string> events;
        for (const Json& event : AnalyticsEvents("nav_actions"))
            if (event["origin"].StringOr() == "GameboardPopup")
                events.push_back(event["result"].StringOr() + "/" + event["sub_nav_element_name"].StringOr());
        return events;
    }
};

TEST_F(GameboardPopupTest, EachSizeOfTheBannerReportsItsImpressionOnceAndATapReportsTheSizeItShows) {
    GameboardPopup& view = banner();
    GameboardPopup::Settings settings{.shopCategory = "Premium"};
    view.Populate(settings);
    EXPECT_EQ(view.title->text, LocalizationManager::instance().GetText("ShopCategoryTitle_Premium"));
    view.Show();
    // The second call changes nothing on screen and must not count as another impression.
    view.Show();
    EXPECT_TRUE(view.expandedView->activeSelf());
    EXPECT_FALSE(view.collapsedView->activeSelf());
    game().Tap("GameboardPopup/Expanded");

    // The manager folds the banner before the click is reported; a category without a dialog of its own opens none.
    popups().OnGameboardPopupClicked(settings);
    // One click handled by the manager swaps the views, and exactly one of them is active at a
    // time.
    EXPECT_FALSE(view.expandedView->activeSelf());
    EXPECT_TRUE(view.collapsedView->activeSelf());
    EXPECT_EQ(ViewManager::instance().activeDialog(), nullptr);
    game().Tap("GameboardPopup/Collapsed");
    // Four events from two Show() calls, one fold and two taps: the repeated Show() adds none, and
    // folding counts as the first impression of the collapsed size.
    EXPECT_THAT(BannerEvents(),
                ElementsAre("impression/Expanded", "clicked/Expanded", "impression/Collapsed", "clicked/Collapsed"));

    // Hiding differs from folding: it leaves neither size visible.
    view.Hide();
    EXPECT_FALSE(view.expandedView->activeSelf());
    EXPECT_FALSE(view.collapsedView->activeSelf());
}

TEST_F(GameboardPopupTest, ASaleWithoutItemsHasNoTimerAndATapOnlyFoldsTheBanner) {
    GameboardPopup::Settings settings{.shopCategory = "DynamicSale"};
    banner().Populate(settings);
    banner().Show();
    // Gives the banner time to update before its timer is checked.
    game().Wait(0.1);
    EXPECT_FALSE(banner().timerContainerExpanded->activeSelf());

    popups().OnGameboardPopupClicked(settings);
    game().Wait(0.5);
    EXPECT_TRUE(banner().collapsedView->activeSelf());
    EXPECT_FALSE(banner().timerContainerCollapsed->activeSelf());
    // The shop was set up without categories, so the sale has no item that a dialog could offer.
    EXPECT_EQ(ViewManager::instance().activeDialog(), nullptr);
}

TEST_F(GameboardPopupTest, ATapOnASubscriptionBannerOffersTheSkipAdsGroup) {
    GameboardPopup::Settings settings{.shopCategory = "Subscription"};
    popups().OnGameboardPopupClicked(settings);
    const auto* offer = dynamic_cast<SubscriptionCategoryInterstitialDialog*>(ViewManager::instance().activeDialog());
    ASSERT_NE(offer, nullptr);
    // The manager writes the new size into the settings it was given, so the caller's object
    // changes with the click.
    EXPECT_EQ(settings.viewMode, GameboardPopup::ViewMode::Collapsed);
    const auto* options = dynamic_cast<const SubscriptionCategoryInterstitialDialog::Options*>(offer->options().get());
    ASSERT_NE(options, nullptr);
    // The offer is narrowed to one group, and the context names the manager as the place it was
    // opened from.
    EXPECT_EQ(options->GetSubscriptionGroupsToShowString() + ":" + options->context, "SkipAds:GameboardPopupManager");
}

TEST(SubscriptionInterstitialOptionsTest, TheGroupListFiltersTheOffersAndNamesThemInAnalytics) {
    struct Case {
        std::optional<std::vector<std::string>> groups;
        std::string named;
        bool showsSkipAds;
        bool showsOther;
    };
    // No list and an empty list mean the same: nothing is filtered out. Several groups are joined
    // by commas in the order given.
    const std::vector<Case> cases = {
        {std::nullopt, "AllSubscriptionGroups", true, true},
        {std::vector<std::string>{}, "AllSubscriptionGroups", true, true},
        {std::vector<std::string>{"SkipAds"}, "SkipAds", true, false},
        {std::vector<std::string>{"Builders", "SkipAds"}, "Builders,SkipAds", true, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.named);
        SubscriptionCategoryInterstitialDialog::Options options;
        options.subscriptionGroupsToShow = expected.groups;
        EXPECT_EQ(options.GetSubscriptionGroupsToShowString(), expected.named);
        EXPECT_EQ(options.ShowsGroup("SkipAds"), expected.showsSkipAds);
        EXPECT_EQ(options.ShowsGroup("Other"), expected.showsOther);
        // A group without a name is refused even in the first two cases, where the filter lets the
        // other groups through.
        EXPECT_FALSE(options.ShowsGroup(""));
    }
}

} // namespace
