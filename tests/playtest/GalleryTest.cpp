#include <fstream>

#include "engine/motion/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "gameboard/Gameboard.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/displays/InvestmentProductionUI.h"
#include "gameboard/locators/BaseInvestmentLocator.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "playtest/Sight.h"
#include "playtest/gallery/Gallery.h"
#include "production/idle/IdleManager.h"
#include "production/investments/InvestmentManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/timewarp/TimeWarpCompleteNarratorDialog.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Values;
using testing::WithParamInterface;

namespace {

struct Variant {
    const char* name;
    const char* language;
    Platform platform;
};

class GalleryTest : public GameTest {
protected:
    bool Draw(const std::string& prefix = {}) {
        ShowNewsAsShipped();
        OfferTheExpeditionAsShipped();
        OfferTheEventsAsShipped();
        // The leagues and their rivals, which the festivals' leaderboards show.
        MeetRivalsAsShipped();
        Launch();
        return game().Run(fmt::format("gallery \"{}\" {}", pictures.path().string(), prefix));
    }

    TemporaryFolder pictures;
};

class WholeGalleryTest : public GalleryTest, public WithParamInterface<Variant> {};

// Each fault is an error in the log.
TEST_P(WholeGalleryTest, ShowsEveryViewWithSoundTexts) {
    options.language = GetParam().language;
    options.game.platform = GetParam().platform;
    EXPECT_TRUE(Draw());
    EXPECT_TRUE(std::filesystem::exists(pictures.path() / "MoreScreen.png"));
}

INSTANTIATE_TEST_SUITE_P(, WholeGalleryTest,
                         Values(Variant{"English", "English", Platform::Android},
                                Variant{"German", "German", Platform::Android},
                                Variant{"Chinese", "ChineseSimplified", Platform::Android},
                                Variant{"Landscape", "English", Platform::Web}),
                         [](const auto& info) { return info.param.name; });

// A panel that holds a label, or a panel that holds one, is sound; one with nothing over it is a bare box.
TEST_F(GalleryTest, ReportsClippedTextOverlapsMissingKeysAndBareBoxes) {
    files["views/LoadingDialog.json"] = R"({"LoadingDialog": {}, "children": [
        {"name": "Tight", "size": [40, 20], "position": [0, 300], "Label": {"text": "Far too many words"}},
        {"name": "Unknown", "style": "Text", "LocalizeText": {"localizationKey": "NoSuchKey"}},
        {"name": "Unfilled", "style": "Text", "position": [0, -150], "Label": {"text": "{{amount}} gold"}},
        {"name": "Across", "style": "Text", "Label": {"text": "In the way"}},
        {"name": "Framed", "style": "PanelCard", "size": [300, 200], "position": [0, -300], "children": [
            {"name": "Inner", "style": "PanelInset", "size": [200, 120], "children": [
                {"name": "Note", "style": "Caption", "size": [160, 44], "Label": {"text": "Held"}}]}]},
        {"name": "Bare", "style": "PanelCard", "size": [200, 160], "position": [0, -600]},
        {"name": "Faint", "style": "PanelCard", "size": [200, 160], "position": [300, -600], "children": [
            {"name": "Blank", "style": "Caption", "Label": {"text": ""}}]}]})";
    Draw("LoadingDialog");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("clipped text in Tight"), HasSubstr("text of 22 units in Tight"),
                            HasSubstr("missing key in Unknown"), HasSubstr("missing key in Unfilled"),
                            HasSubstr("overlaps"), HasSubstr("bare box LoadingDialog/Bare"),
                            HasSubstr("bare box LoadingDialog/Faint")));
}

// Sizes count as drawn: after shrinking to fit, times the scale of every ancestor, down to a hair under the guide such
// as a dialog brought inside the screen draws. A label is covered where images drawn after it hide a quarter of it
// together, what two of them hide twice counting once: wholly under a card, between two posts, under a part of the view
// drawn on a canvas of its own above it, or under a button laid over a part of its row. Only a button laid over the
// whole of the label's cell, which stands for what it shows, leaves it be.
TEST_F(GalleryTest, ReportsSmallTextPlaceholdersAndTextUnderItsSiblings) {
    files["views/LoadingDialog.json"] = R"({"LoadingDialog": {}, "children": [
        {"name": "Shrunk", "size": [120, 60], "position": [0, 700], "Label": {"text": "Squeezed words", "fontSize": 40,
         "minFontSize": 20}},
        {"name": "Scaled", "size": [300, 60], "position": [0, 600], "scale": [0.6, 0.6], "children": [
            {"name": "Inner", "anchor": "stretch", "Label": {"text": "Distant", "fontSize": 40}}]},
        {"name": "Tagged", "size": [500, 60], "position": [0, 500], "Label": {"text": "Price <size=50%>each</size>",
         "fontSize": 40}},
        {"name": "Fitted", "size": [500, 40], "position": [0, 450], "scale": [0.99, 0.99], "children": [
            {"name": "Hair", "anchor": "stretch", "Label": {"text": "Just too wide", "fontSize": 30}}]},
        {"name": "Place", "size": [500, 60], "position": [0, 400], "Label": {"text": "Your place: N/A"}},
        {"name": "Count", "size": [500, 60], "position": [0, 300], "Label": {"text": "{0} of 3"}},
        {"name": "Key", "size": [500, 60], "position": [0, 200], "Label": {"text": "AlertTitle_Ended"}},
        {"name": "Fine", "size": [500, 60], "position": [0, 100], "Label": {"text": "Level 3 of N/Any", "fontSize": 30}},
        {"name": "Caption", "size": [400, 60], "position": [0, -100], "Label": {"text": "Half hidden"}},
        {"name": "Icon", "size": [200, 100], "position": [100, -100], "Image": {"solid": true}},
        {"name": "Faint", "size": [400, 100], "position": [0, -100], "Image": {"solid": true, "color": "#ffffff40"}},
        {"name": "Town", "size": [400, 60], "position": [0, -500], "Label": {"text": "Under the ribbon"}},
        {"name": "Ribbon", "size": [200, 100], "position": [100, -500], "Canvas": {"sortingOrder": 1},
         "Image": {"solid": true}},
        {"name": "Cell", "size": [400, 100], "position": [0, -300], "children": [
            {"name": "Hidden", "anchor": "stretch", "Label": {"text": "Under the button"}},
            {"name": "Button", "anchor": "stretch", "Image": {"solid": true}, "Button": {}}]},
        {"name": "Row", "size": [600, 100], "position": [0, 820], "children": [
            {"name": "Pressed", "anchor": "stretch", "Label": {"text": "Under the press"}},
            {"name": "Press", "size": [320, 100], "Image": {"solid": true}, "Button": {}}]},
        {"name": "Posted", "size": [400, 60], "position": [0, -650], "Label": {"text": "Between two posts"}},
        {"name": "LeftPost", "size": [50, 60], "position": [-100, -650], "Image": {"solid": true}},
        {"name": "RightPost", "size": [50, 60], "position": [100, -650], "Image": {"solid": true}},
        {"name": "Doubled", "size": [400, 60], "position": [0, -750], "Label": {"text": "Twice over one post"}},
        {"name": "Post", "size": [50, 60], "position": [-100, -750], "Image": {"solid": true}},
        {"name": "SamePost", "size": [50, 60], "position": [-100, -750], "Image": {"solid": true}},
        {"name": "Carded", "size": [300, 60], "position": [0, -850], "Label": {"text": "Under the card"}},
        {"name": "Card", "size": [340, 60], "position": [0, -850], "Image": {"solid": true}}]})";
    Draw("LoadingDialog");
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(HasSubstr("text of 26 units in Shrunk"), HasSubstr("text of 24 units in Inner"),
                    HasSubstr("text of 20 units in Tagged"), HasSubstr("text of 29.7 units in Hair"),
                    HasSubstr("placeholder \"N/A\" in Place"), HasSubstr("placeholder \"{0}\" in Count"),
                    HasSubstr("placeholder \"AlertTitle_Ended\" in Key"), HasSubstr("\"Half hidden\" is under Icon"),
                    HasSubstr("\"Under the ribbon\" is under Ribbon"), HasSubstr("\"Under the press\" is under Press"),
                    HasSubstr("\"Between two posts\" is under LeftPost, RightPost"),
                    HasSubstr("\"Under the card\" is under Card")));
}

// A frame or a text that runs over the screen's edge is cut off; a bar across the screen and a scrolled list are not.
TEST_F(GalleryTest, ReportsAViewCutAtTheScreensEdge) {
    files["views/MoreScreen.json"] = R"({"MoreScreen": {}, "anchor": "stretch", "children": [
        {"name": "Sign", "style": "PanelCard", "anchor": "top", "position": [0, 60], "size": [400, 200], "children": [
            {"name": "Words", "style": "Caption", "size": [300, 44], "Label": {"text": "Open all day"}}]},
        {"name": "Tag", "style": "Caption", "anchor": "left", "position": [-100, 0], "size": [240, 44],
         "Label": {"text": "Half out"}},
        {"name": "Beam", "style": "PanelCard", "anchor": "stretch-top", "margin": [-20, -30, -20, 0], "height": 200,
         "children": [{"name": "Held", "style": "Caption", "size": [200, 44], "Label": {"text": "Town"}}]},
        {"name": "List", "template": "ScrollList", "size": [400, 300], "overrides": {"Content": {"children": [
            {"name": "Far", "style": "Caption", "size": [200, 44], "position": [0, 3000], "Label": {"text": "Far"}}]}}}]})";
    Draw("MoreScreen");
    std::vector<std::string> cuts = log.TakeErrors();
    std::erase_if(cuts, [](const std::string& error) {
        return !error.starts_with("MoreScreen: ") || !error.ends_with("is cut at the screen's edge");
    });
    EXPECT_THAT(cuts, ElementsAre(HasSubstr("Sign is cut"), HasSubstr("\"Half out\" is cut")));
}

class QuestRewardsGalleryTest : public GalleryTest, public WithParamInterface<Variant> {};

// The late town's quest pays five rewards, two of them named ("Gewöhnlich", "Arbeiterkarten" in German): each name
// fits under its own reward, whole, in either orientation.
TEST_P(QuestRewardsGalleryTest, EachRewardsNameFitsUnderItsReward) {
    options.language = GetParam().language;
    options.game.platform = GetParam().platform;
    options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
    EXPECT_TRUE(Draw("QuestCompleteDialog"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    std::ifstream file(pictures.path() / "QuestCompleteDialog.txt");
    const std::string texts((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_THAT(texts, HasSubstr("\n1–3\n"));
}

INSTANTIATE_TEST_SUITE_P(, QuestRewardsGalleryTest,
                         Values(Variant{"German", "German", Platform::Android},
                                Variant{"GermanLandscape", "German", Platform::Web},
                                Variant{"Chinese", "ChineseSimplified", Platform::Android}),
                         [](const auto& info) { return info.param.name; });

// On the frost festival's board at rest, the buttons down its right side, with the golem's count, keep clear of the
// gear of the building below them.
TEST_F(GalleryTest, TheFestivalRailKeepsClearOfTheBuildingsGears) {
    constexpr double IN_THE_FROST_FESTIVAL = 1'799'150'400;
    options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
    options.now = IN_THE_FROST_FESTIVAL;
    OfferTheEventsAsShipped();
    Launch();
    for (const char* command : {"event enter", "pass grant", "wait 2", "tap CollectorLocator/PurchaseButton", "wait 1",
                                "key escape", "wait 2"})
        ASSERT_TRUE(game().Run(command)) << command;
    const Node& golem = *Sight::FindReachable("GolemsButton").node;
    const Node* iceHouse = game().scene().root().FindDescendant("CollectorLocator");
    ASSERT_TRUE(iceHouse);
    const Rect gear = iceHouse->FindDescendant("AutomationButtonContainer")->worldBounds();
    EXPECT_FALSE(golem.worldBounds().Overlaps(gear));
    EXPECT_FALSE(golem.FindChild("Label")->worldBounds().Overlaps(gear));
}

class OrientationGalleryTest : public GalleryTest, public WithParamInterface<Variant> {};

INSTANTIATE_TEST_SUITE_P(, OrientationGalleryTest,
                         Values(Variant{"Upright", "English", Platform::Android},
                                Variant{"Landscape", "English", Platform::Web}),
                         [](const auto& info) { return info.param.name; });

/// The box in which a particle of the system may be drawn, on the screen: where it starts, grown by the most it drifts
/// in its life and half its largest size.
Rect ReachOf(const ParticleSystem& particles) {
    const float margin = particles.speed.y * particles.lifetime.y + particles.size.y / 2;
    const Vec2 half = particles.area * 0.5f + Vec2{margin, margin};
    return particles.node().worldTransform().Bounds(Rect::FromCorners(half * -1.f, half));
}

// The glints around a card drawn from a chest twinkle clear of the texts around it: its kind, its count and bar, and
// the line that tells what it is, where they showed between the words as stray marks.
TEST_P(OrientationGalleryTest, AChestsGlintsKeepClearOfTheCardsTexts) {
    options.game.platform = GetParam().platform;
    Launch();
    for (const std::shared_ptr<IReward>& reward :
         {std::shared_ptr<IReward>(std::make_shared<ResourceReward>("Premium", 50)),
          std::shared_ptr<IReward>(std::make_shared<WorkerCardReward>("Hazel", 5))}) {
        auto options = std::make_shared<RewardsConfirmDialog::Options>();
        options->rewards = RewardHelper::GetAppliedRewards(RewardHelper::ApplyRewards({reward}));
        const Ref<RewardsConfirmDialog> chest = DialogHelper::DisplayRewardConfirmDialog(options);
        game().Wait(2.6);
        ASSERT_TRUE(chest);
        const auto* glints = chest->node().FindDescendant("Glints")->GetComponent<ParticleSystem>();
        ASSERT_TRUE(glints && glints->isPlaying());
        const Rect reach = ReachOf(*glints);
        // What is written on the card and its badges covers the glints behind it.
        const Rect card = chest->cardBacking->node().worldBounds();
        const std::vector<Label*> texts = Sight::VisibleLabels(&chest->node());
        EXPECT_GE(texts.size(), 3u);
        for (Label* text : texts) {
            const Rect drawn = text->node().worldTransform().Bounds(text->TextRect());
            if (!card.Contains(drawn.center()))
                EXPECT_FALSE(drawn.Overlaps(reach)) << text->plainText();
        }
        chest->Close();
        game().Wait(1);
    }
}

// The ribbon that tells a building's new multiplier, as a worker's level-up shows it, stands clear of the building's
// stock and level, whose numbers it hid while it showed.
TEST_P(OrientationGalleryTest, ABuildingsMultiplierRibbonKeepsClearOfItsNumbers) {
    options.game.platform = GetParam().platform;
    Launch();
    if (!InvestmentManager::instance().IsInvestmentUnlocked("Sawmill"))
        InvestmentManager::instance().PurchaseInvestment("Sawmill", 1);
    game().Wait(3);
    ViewManager::instance().CloseAllDialogs();
    game().Wait(1);
    BaseInvestmentLocator* sawmill = GameboardPanel::GetGameboard()->GetInvestmentLocatorByName("Sawmill");
    ASSERT_TRUE(sawmill && sawmill->investmentScenery);
    InvestmentProductionUI* production = sawmill->investmentScenery->productionFillerContainer->productionUIInstance;
    ASSERT_TRUE(production);
    production->ShowMultiplierInfo(3);
    game().Wait(0.5);
    const Node& ribbon = *production->capacityMultiplierBackgroundRect;
    ASSERT_TRUE(ribbon.activeInHierarchy());
    int numbers = 0;
    for (Label* text : Sight::VisibleLabels(&sawmill->node()))
        if (!text->node().IsWithin(ribbon)) {
            ++numbers;
            EXPECT_FALSE(text->node().worldTransform().Bounds(text->TextRect()).Overlaps(ribbon.worldBounds()))
                << text->plainText();
        }
    EXPECT_GE(numbers, 2);
}

class GermanGalleryTest : public GalleryTest, public WithParamInterface<Variant> {};

INSTANTIATE_TEST_SUITE_P(, GermanGalleryTest,
                         Values(Variant{"Upright", "German", Platform::Android},
                                Variant{"Landscape", "German", Platform::Web}),
                         [](const auto& info) { return info.param.name; });

// After a time warp, the offer of another names its price on one line of its button, at the full price and at the
// lower one of a second purchase, in German's longer words too, where it broke onto two.
TEST_P(GermanGalleryTest, TheOfferOfAnotherTimeWarpNamesItsPriceOnOneLine) {
    options.language = GetParam().language;
    options.game.platform = GetParam().platform;
    Launch();
    const auto* warps = ShopManager::instance().GetShopItemConfigsInCategory(ShopCategory::TIME_WARP);
    ASSERT_TRUE(warps && !warps->empty());
    const auto warp = std::dynamic_pointer_cast<TimeWarpShopItemConfig>(warps->front());
    ASSERT_TRUE(warp);
    for (const int tier : {0, 1}) {
        warp->ModifyCostTier(tier);
        const Ref<TimeWarpCompleteNarratorDialog> narrator = DialogHelper::Display<TimeWarpCompleteNarratorDialog>(
            false, warp->period, IdleManager::instance().CalculateTimeWarpResourcesGained(warp->period), warp);
        game().Wait(1);
        ASSERT_TRUE(narrator && narrator->acceptButtonText);
        Label& price = *narrator->acceptButtonText;
        EXPECT_THAT(price.plainText(), HasSubstr("Juwelen"));
        EXPECT_LT(price.TextRect().height, 1.6f * price.ShownFontSize()) << price.plainText();
        EXPECT_GE(Sight::DrawnFontSize(price), 29.99f) << price.plainText();
        narrator->Close();
        game().Wait(1);
    }
}

/// The lines of a picture's texts.
std::vector<std::string> ReadTexts(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

/// An amount as the English texts write it, or a failure when the line holds anything else.
testing::AssertionResult ReadAmount(const std::string& line, double& amount) {
    std::string digits = line;
    std::erase(digits, ',');
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return testing::AssertionFailure() << "no amount: " << line;
    amount = std::stod(digits);
    return testing::AssertionSuccess();
}

/// What an hour's time warp of the current mode's town, running by itself, gives in points.
double AnHoursTimeWarp(Playtest& game) {
    RunTownByItself(game, true);
    const double hour = IdleManager::instance().CalculateTimeWarpResourcesGained(3600).at(ResourceName::POINTS);
    RunTownByItself(game, false);
    return hour;
}

// The welcome back and the time warps' pictures show the same town: its earnings over the 8h 12m 34s away are the
// hour's time warp as many times over, where they once stood at a figure of their own, ninety times as large.
TEST_F(GalleryTest, TheWelcomeBackShowsTheButtonOfItsVideoAndWhatAnHoursTimeWarpGivesOverTheTimeAway) {
    EXPECT_TRUE(Draw("WelcomeBackDialog"));
    const std::vector<std::string> lines = ReadTexts(pictures.path() / "WelcomeBackDialog.txt");
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3] + "\n" + lines[4], "Earnings x2\nWatch");

    double shown = 0;
    ASSERT_TRUE(ReadAmount(lines[2], shown));
    const double hour = AnHoursTimeWarp(game());
    ASSERT_GT(hour, 0);
    EXPECT_NEAR(shown, hour * (8 * 3600 + 754) / 3600, hour / 100);
}

// The festival's welcome back shows what its board, its first buildings running by themselves, earns over the three
// hours away, where it once stood at a figure of its own over a board that earned nothing.
TEST_F(GalleryTest, TheFestivalsWelcomeBackShowsWhatItsBoardEarnsOverTheTimeAway) {
    EXPECT_TRUE(Draw("WelcomeBackEventDialog"));
    const std::vector<std::string> lines = ReadTexts(pictures.path() / "WelcomeBackEventDialog.txt");
    ASSERT_GE(lines.size(), 3u);

    double shown = 0;
    ASSERT_TRUE(ReadAmount(lines[2], shown));
    EnterNextEvent(game());
    const double hour = AnHoursTimeWarp(game());
    LeaveEvent(game());
    ASSERT_GT(hour, 0);
    EXPECT_NEAR(shown, 3 * hour, hour / 100);
}

} // namespace
