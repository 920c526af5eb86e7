/*
 * Runs the event crafting dialog in a launched game and checks it against the managers behind it.
 * Each test first calls StartWorkshop, which writes the event's configs, launches, enters the
 * event and opens the dialog; it then calls the click handlers directly, steps the game and
 * compares labels, balances and counters. The craft amount lives in CraftingManager and is shared
 * by the recipe cells and the paid pull, so raising it changes both. Points link the two halves:
 * recipes earn them and the chest's pulls spend them.
 */
#include "events/crafting/views/CraftingDialog.h"

#include "ads/gacha/GachaBoxManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "events/crafting/CraftingManager.h"
#include "events/leaderboards/views/ProgressionLeaderboardDialog.h"
#include "events/pass/EventPassManager.h"
#include "events/views/EventViewsFixture.h"
#include "rewards/ResourceReward.h"
#include "rewards/costs/ResourceCost.h"
#include "state/models/PerkModels.h"
#include "state/resources/ResourceManager.h"
#include "ui/narrator/NarratorConfirmDialog.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

using namespace testing;

namespace {

/// The event "Fair" with a workshop: "Bow" turns 2 Ribbons into 10 Points, "Charm" (two crafts at most) 1 Ribbon
/// into 1 Points; "Lantern" has four tiers, priced 1, 1, 10 and 10 Ribbons and paying 1, then 7 Points; "Ring"
/// makes the chest's Points of 3 Ribbons, and "Crown" (five crafts) the leaderboard's 4 Stars of a Ribbon and a Point.
/// Its chest "Crate" holds two copies at 1 Points a pull, and its pass gives two free pulls.
class EventCraftingDialogTest : public EventViewsTest {
protected:
    // Here counters is a whole JSON object with its braces, unlike the bare pairs that
    // CraftingTest::StartCrafting takes. Everything is configured before Launch, and the dialog is
    // opened only after the event has been entered, because the crafting manager is expected to be
    // enabled by then.
    void StartWorkshop(double ribbons, const std::string& counters = "{}") {
        SetSchedules({Schedule(FAIR, -DAY, DAY)});
        // Starts from the events config that the fixture already holds and changes its first
        // template, so the event keeps the rest of that template's settings.
        Json config = Json::Parse(files["data/config/UserEventsConfig.json"]);
        Json fair = config.Find("templates")->items().front();
        fair.Set("crafting", "FairCrafting");
        fair.Set("gachaBoxes", "FairGachaBoxes");
        fair.Set("eventPass", "FairEventPass");
        // The changed template becomes the only one. The names set on it match the files
        // registered under user_events below; renaming one side alone would break the link.
        config.Set("templates", Json::MakeArray({fair}));
        SetConfig("UserEventsConfig", config.Dump());
        SetConfig("user_events/FairResources",
                  R"({"resources": [{"name": "Ribbons"}, {"name": "Points"}, {"name": "Stars"}]})");
        // Points start at 5, which is the leading 5 in the sums of the tests below.
        SetConfig("user_events/FairSession",
                  fmt::format(R"({{"defaultUser": {{"resources": {{"Points": 5, "Ribbons": {}}}, "counters": {}}}}})",
                              ribbons, counters));
        // The recipeType decides the page on which a recipe is listed, and craftOrder the order of
        // the resource icons. Lantern's price and reward change at different tiers: its four
        // crafts cost 1 + 1 + 10 + 10 = 22 Ribbons and pay 1 + 7 + 7 + 7 = 22 Points, so a test
        // must not confuse the two totals.
        SetConfig("user_events/FairCrafting", R"({"lootBoxName": "Crate",
            "craftOrder": [{"resource": "Ribbons", "craftRecipeType": "Resource"},
                           {"resource": "Points", "craftRecipeType": "LootBox"},
                           {"resource": "Stars", "craftRecipeType": "Leaderboard"}],
            "recipes": [
              {"name": "Bow", "recipeType": "Resource",
               "costs": [{"$type": "ResourceCost", "resourceName": "Ribbons", "amount": 2}],
               "rewards": [{"$type": "ResourceReward", "resourceName": "Points", "amount": 10}]},
              {"name": "Charm", "recipeType": "Resource", "maxTiers": 2,
               "costs": [{"$type": "ResourceCost", "resourceName": "Ribbons", "amount": 1}],
               "rewards": [{"$type": "ResourceReward", "resourceName": "Points", "amount": 1}]},
              {"name": "Lantern", "recipeType": "Resource", "maxTiers": 4, "useTierCosts": true,
               "tierCosts": {"1": [{"$type": "ResourceCost", "resourceName": "Ribbons", "amount": 1}],
                             "3": [{"$type": "ResourceCost", "resourceName": "Ribbons", "amount": 10}]},
               "useTierRewards": true,
               "tierRewards": {"1": [{"$type": "ResourceReward", "resourceName": "Points", "amount": 1}],
                               "2": [{"$type": "ResourceReward", "resourceName": "Points", "amount": 7}]}},
              {"name": "Ring", "recipeType": "LootBox",
               "costs": [{"$type": "ResourceCost", "resourceName": "Ribbons", "amount": 3}],
               "rewards": [{"$type": "ResourceReward", "resourceName": "Points", "amount": 2}]},
              {"name": "Crown", "recipeType": "Leaderboard", "maxTiers": 5,
               "costs": [{"$type": "ResourceCost", "resourceName": "Ribbons", "amount": 1},
                         {"$type": "ResourceCost", "resourceName": "Points", "amount": 1}],
               "rewards": [{"$type": "ResourceReward", "resourceName": "Stars", "amount": 4}]}]})");
        SetConfig("user_events/FairGachaBoxes", R"({"gachaBoxFiles": ["Crate"]})");
        // Two items with one copy each make a chest of two pulls. One pull may bring 1 or 3
        // Ribbons, so the tests that pull check Points and the pull count and leave the Ribbons
        // alone.
        SetConfig("user_events/gacha_boxes/Crate", R"({"name": "Crate",
            "pullCosts": [{"amount": 1, "singleCost": {"$type": "ResourceCost", "resourceName": "Points", "amount": 1}}],
            "boxItems": [
              {"name": "Lamp", "rarity": "Common", "count": 1,
               "reward": {"$type": "ResourceReward", "resourceName": "Ribbons", "amount": 1}},
              {"name": "Kite", "rarity": "Rare", "count": 1,
               "reward": {"$type": "ResourceReward", "resourceName": "Ribbons", "amount": 3}}]})");
        // The perk's initialStacks are the two free pulls that a test starts with.
        SetConfig(
            "user_events/FairEventPass",
            R"({"perks": [{"perkId": "GachaPerk", "isStackeable": 5, "initialStacks": 2, "cooldownTime": 86400}]})");
        Launch();
        Enter(FAIR);
        ASSERT_TRUE(CraftingManager::instance().IsEnabled());
        dialog = DialogHelper::DisplayEventCraftingDialog("Test");
        ASSERT_TRUE(dialog);
        game().Step(2);
    }

    // Looks only on the workshop's page. Ring and Crown are listed in layouts of their own and
    // have to be asked for there.
    CraftingRecipeCell* Cell(const std::string& recipe) const { return dialog->craftRecipeCellLayout->GetCell(recipe); }
    static double Amount(const std::string& resource) {
        return ResourceManager::instance().GetResourceAmount(resource);
    }
    // A missing perk gives -1, so that it can't pass for a perk whose stacks are used up.
    static int FreePulls() {
        const auto perk = EventPassManager::instance().FindPerk("GachaPerk");
        return perk ? perk->stacks : -1;
    }
    static int Crafted(const std::string& recipe) {
        return CraftingManager::instance().GetCraftingRecipeCounter(recipe);
    }
    /// What a resource recipe's button says it crafts.
    static std::string Offered(int crafts) {
        // The expected text is taken from the same localization key as the button's, so a change
        // of wording doesn't break the tests.
        return LocalizationManager::instance().GetText("CraftRecipe_Resource", {{"amount", std::to_string(crafts)}});
    }
    // Counts free and paid pulls together.
    static int Pulled() { return GachaBoxManager::instance().GetGachaBox("Crate")->GetTotalPullAmount(); }

    ::Ref<EventCraftingDialog> dialog;
};

TEST_F(EventCraftingDialogTest, AFreePullIsSpentOnlyWhenThePullIsMade) {
    StartWorkshop(0);
    ASSERT_EQ(dialog->boxItemCells.size(), 2u) << "the featured item, then the others";
    EXPECT_EQ(dialog->perkStackAmount, 2);
    EXPECT_TRUE(dialog->perkButton->node().activeSelf());
    EXPECT_FALSE(dialog->pullButton->node().activeSelf()) << "the free pull takes the paid pull's place";
    const std::string freeText = LocalizationManager::instance().GetText("EventPass_PopUp_FreeTrack");
    // The count is written only for more than one stack: two read "x2", while the single one left
    // after the next click leaves the bare text.
    EXPECT_EQ(dialog->perkText->text, freeText + " x2");

    dialog->OnPerkButtonClick();
    game().Step(2);
    EXPECT_EQ(Pulled(), 1);
    EXPECT_EQ(FreePulls(), 1);
    EXPECT_EQ(dialog->perkText->text, freeText);
    EXPECT_EQ(Amount("Points"), 5) << "a free pull costs nothing";

    // Without a stack the perk gives no pull, whoever asks.
    EventPassManager::instance().FindPerk("GachaPerk")->stacks = 0;
    // Asks the manager directly, past the dialog and its buttons, to show that the manager itself
    // refuses. The result is the number of pulls made.
    EXPECT_EQ(
        EventPassManager::instance().PullWithPerk(GachaBoxManager::instance().GetGachaBoxConfig("Crate"), "GachaPerk"),
        0);
    EXPECT_EQ(Pulled(), 1);
    // One stack is given back so that the free pull further down can fail for one reason only, the
    // empty chest.
    EventPassManager::instance().FindPerk("GachaPerk")->stacks = 1;

    // The paid pull empties the chest; a free pull then draws nothing, and so keeps its stack.
    dialog->OnPullButtonClick();
    game().Step(2);
    EXPECT_EQ(Pulled(), 2);
    // One paid pull at 1 Point: 5 - 1 = 4. The free pull before it took nothing.
    EXPECT_EQ(Amount("Points"), 4);
    dialog->OnPerkButtonClick();
    game().Step(2);
    // The stack set above is still there, which proves that it is taken for a pull that was made
    // and not for the click.
    EXPECT_EQ(FreePulls(), 1);
    EXPECT_TRUE(dialog->boxCompleteText->node().activeSelf());
    EXPECT_FALSE(dialog->pullButtonsContainer->activeSelf());
    log.TakeWarnings();
}

// The count is settled when the confirmation opens. Were it worked out again on accepting, the
// player would pay for more crafts than the dialog had named.
TEST_F(EventCraftingDialogTest, AConfirmedMaxCraftCraftsTheCountThatThePlayerWasShown) {
    StartWorkshop(10);
    // Steps the shared craft amount up to its last setting; the assertion after the loop fails if
    // the number of settings ever outgrows these five steps.
    for (int step = 0; step < 5; ++step)
        CraftingManager::instance().IncrementCraftAmount();
    ASSERT_EQ(CraftingManager::instance().craftAmount(), CraftingManager::CRAFT_MAX);
    game().Step(2);
    CraftingRecipeCell* bow = Cell("Bow");
    ASSERT_TRUE(bow);
    // At the max setting the cell offers what the balance covers: 10 Ribbons at 2 each make 5
    // crafts.
    EXPECT_EQ(bow->craftamountAndIcon->labelText(), Offered(5));
    EXPECT_EQ(dialog->craftAmountLabel->text, LocalizationManager::instance().GetText("MaxLabel"));

    bow->OnCraftClick();
    game().Step(2);
    auto* confirm = Top<NarratorConfirmDialog>();
    ASSERT_TRUE(confirm);
    EXPECT_THAT(confirm->messageText->text, HasSubstr("5"));
    // While the confirmation is open more ribbons come in, and the cell would now craft ten.
    ResourceManager::instance().ModifyResourceAmount("Ribbons", 10);
    game().Step(2);
    // The cell follows the new balance, 20 / 2 = 10. This shows that the live count really differs
    // from the confirmed one; without it the check for 5 crafts would prove little.
    EXPECT_EQ(bow->craftamountAndIcon->labelText(), Offered(10));
    confirm->OnAcceptButtonClick();
    game().Step(2);
    EXPECT_EQ(CraftingManager::instance().GetCraftingRecipeCounter("Bow"), 5);
    // Five crafts out of 20 Ribbons: 20 - 5 * 2 = 10 are left, and 5 * 10 = 50 Points come in.
    EXPECT_EQ(Amount("Ribbons"), 10);
    EXPECT_EQ(Amount("Points"), 5 + 50);
    log.TakeWarnings();
}

TEST_F(EventCraftingDialogTest, ARecipeCellShowsItsStateCountAndLimit) {
    // A recipe's count is stored under "CraftingRecipe_" and its name, so this player begins with
    // both of Charm's crafts used.
    StartWorkshop(0, R"({"CraftingRecipe_Charm": 2})");
    LocalizationManager& texts = LocalizationManager::instance();
    // Charm is done: no arrow, no reward, the limit reached.
    CraftingRecipeCell* charm = Cell("Charm");
    ASSERT_TRUE(charm);
    EXPECT_EQ(charm->state(), CraftingRecipeCell::CraftingRecipeState::Maxed);
    EXPECT_EQ(charm->craftamountAndIcon->labelText(), texts.GetText("CraftRecipe_Maxed"));
    EXPECT_FALSE(charm->arrowIcon->node().activeSelf());
    EXPECT_FALSE(charm->rewardCraftItemCellLayout->node().activeSelf());
    EXPECT_EQ(charm->currentCountLabel->text, "Crafted 2/2") << "said what it counts";
    EXPECT_FALSE(charm->craftButton->interactable);

    // Nothing to pay with at the "max" amount: one craft, which cannot be covered.
    for (int step = 0; step < 5; ++step)
        CraftingManager::instance().IncrementCraftAmount();
    game().Step(2);
    CraftingRecipeCell* bow = Cell("Bow");
    // 0 Ribbons cover 0 crafts, but the offer doesn't fall below one. The cell can thus still show
    // a price and mark it as too high.
    EXPECT_EQ(bow->craftamountAndIcon->labelText(), Offered(1));
    EXPECT_EQ(bow->state(), CraftingRecipeCell::CraftingRecipeState::CannotCoverCost);
    EXPECT_FALSE(bow->craftButton->interactable);
    EXPECT_FALSE(bow->currentCountLabel->node().activeSelf()) << "no limit, no count";
    // The grey button says why through its price: the amount the player is short of stands in red.
    const auto priceColor = [bow] {
        const auto cells = bow->costCraftItemCellLayout->GetCells();
        return cells.empty() ? Color{} : cells.front()->iconAndAmount->labelColor();
    };
    const Color shortColor = bow->costCraftItemCellLayout->GetCells().front()->textColorShort;
    EXPECT_EQ(priceColor(), shortColor);

    ResourceManager::instance().ModifyResourceAmount("Ribbons", 7);
    game().Step(2);
    EXPECT_NE(priceColor(), shortColor) << "paid in full, the price is in the card's ink";
    EXPECT_EQ(bow->state(), CraftingRecipeCell::CraftingRecipeState::Craftable);
    // 7 / 2 rounds down to 3 crafts, which cost 6 and leave the 1 Ribbon checked at the end.
    EXPECT_EQ(bow->craftamountAndIcon->labelText(), Offered(3));
    bow->OnCraftClick();
    game().Step(2);
    // A craft at the max setting goes through only once it is accepted. Lantern's four crafts at
    // the setting of five, in the next test, need no confirmation.
    Top<NarratorConfirmDialog>()->OnAcceptButtonClick();
    game().Step(2);
    EXPECT_EQ(Amount("Ribbons"), 1);
    log.TakeWarnings();
}

TEST_F(EventCraftingDialogTest, ATieredRecipeShowsThePriceAndRewardOfTheCraftsToCome) {
    StartWorkshop(100);
    // One step up from the single craft takes the amount to five.
    CraftingManager::instance().IncrementCraftAmount();
    game().Step(2);
    CraftingRecipeCell* lantern = Cell("Lantern");
    ASSERT_TRUE(lantern);
    // The offer is the smaller of the amount asked for and the tiers left, so min(5, 4) = 4. The
    // 100 Ribbons would pay for all of them.
    EXPECT_EQ(lantern->craftamountAndIcon->labelText(), Offered(4)) << "five asked, four tiers left";
    const auto labels = [](CraftItemCellLayout* layout) {
        std::vector<std::string> texts;
        for (CraftItemCell* cell : layout->GetCells())
            texts.push_back(cell->iconAndAmount->labelText());
        return texts;
    };
    // Costs of the same resource are added up over the crafts to come into one cell: 1 + 1 + 10 +
    // 10 = 22.
    EXPECT_THAT(labels(lantern->costCraftItemCellLayout), ElementsAre(ResourceCost("Ribbons", 22).LocalizeAmount(1)));
    // Rewards are grouped by their size instead of summed: one craft pays 1 Point and three pay 7
    // each, so there are two cells, the second with a multiplier of 3.
    EXPECT_THAT(labels(lantern->rewardCraftItemCellLayout), ElementsAre(ResourceReward("Points", 1).LocalizeAmount(1),
                                                                        ResourceReward("Points", 7).LocalizeAmount(3)));
    // Four crafts cost 22, not four times the first one's 1: the card says from which craft the price rises.
    const auto rise = [](CraftingRecipeCell* cell) {
        return cell->priceRiseLabel->node().activeSelf() ? cell->priceRiseLabel->plainText() : std::string();
    };
    // The number is the tier whose price goes up, not the count of crafts before it: tiers 1 and 2
    // cost 1 Ribbon, and the third is the first to cost 10.
    EXPECT_EQ(rise(lantern), LocalizationManager::instance().GetText("RecipePriceRises", {{"tier", "3"}}));
    EXPECT_EQ(rise(Cell("Bow")), "") << "an untiered price never rises";
    lantern->OnCraftClick();
    game().Step(2);
    // The balance falls by the very total that the card showed.
    EXPECT_EQ(Amount("Ribbons"), 100 - 22);
    // 5 to begin with, 1 for the first craft and 3 * 7 = 21 for the others make 27.
    EXPECT_EQ(Amount("Points"), 5 + 1 + 21);
    EXPECT_EQ(rise(lantern), "") << "no craft left";
    log.TakeWarnings();
}

TEST_F(EventCraftingDialogTest, ATieredPriceTellsOnlyARiseThatIsStillToCome) {
    StartWorkshop(100);
    CraftingRecipeCell* lantern = Cell("Lantern");
    ASSERT_TRUE(lantern);
    // Tiers 1 and 2 cost 1, tiers 3 and 4 cost 10: from the third craft on no rise is left to tell.
    for (const auto& [crafted, rise] : {std::pair(1, 3), {2, 0}, {3, 0}}) {
        // The counter is changed by a difference, so the wanted value minus the present one sets
        // it: 1 - 0, then 2 - 1, then 3 - 2.
        CraftingManager::instance().ModifyCraftingRecipeCounter("Lantern", crafted - Crafted("Lantern"));
        // No game step runs between the change and the checks, so the cell is refreshed by hand.
        lantern->Refresh();
        EXPECT_EQ(lantern->recipeConfig()->NextPriceRise(), rise) << crafted << " crafted";
        EXPECT_EQ(lantern->priceRiseLabel->node().activeSelf(), rise > 0) << crafted << " crafted";
    }
    log.TakeWarnings();
}

} // namespace

// The wide screen is low: the recipes page shows its three recipes whole under its heading as it opens, as the town's
// workshop does, a price that rises and a limit included.
TEST_F(EventCraftingDialogTest, InLandscapeTheRecipesPageShowsThreeRecipesWhole) {
    // Has to come before StartWorkshop, which launches the game with these options.
    options.game.platform = Platform::Web;
    StartWorkshop(10);
    game().Wait(1);
    const Node& content = dialog->craftRecipeCellLayout->node();
    // The layout's parent is taken as the visible window, since the layout itself may be taller
    // than what shows.
    const Rect shown = content.parent()->worldBounds();
    const auto cells = dialog->craftRecipeCellLayout->GetCells();
    ASSERT_EQ(cells.size(), 3u);
    for (const CraftingRecipeCell* cell : cells) {
        const Rect bounds = cell->node().worldBounds();
        // Only the vertical extent matters here. Half a unit of slack at either edge keeps
        // rounding in the layout from failing a card that fits.
        EXPECT_TRUE(bounds.y >= shown.y - 0.5f && bounds.max().y <= shown.max().y + 0.5f) << cell->node().name();
        // These parts are held to their card without any slack. The price rise label is measured
        // on all three cards, also where the recipe's price never rises.
        for (const Node* part : {&cell->craftButton->node(), &cell->nameText->node(), &cell->priceRiseLabel->node()}) {
            const Rect inside = part->worldBounds();
            EXPECT_TRUE(inside.y >= bounds.y && inside.max().y <= bounds.max().y)
                << part->name() << " stands in its card";
        }
    }
}

TEST_F(EventCraftingDialogTest, TappingACraftingResourceTurnsToItsPageOrOpensTheLeaderboard) {
    StartWorkshop(0);
    const auto cells = dialog->GetCells();
    // One icon for each entry of craftOrder, in its order: Ribbons, Points, Stars. The indices
    // used below rely on it.
    ASSERT_EQ(cells.size(), 3u);
    ASSERT_EQ(cells[1]->resourceName, "Points");
    dialog->OnCraftResourceIconClick(*cells[1]);
    // The page turns by scrolling, so it gets many more steps than the two given to a dialog that
    // opens.
    game().Step(30);
    EXPECT_EQ(dialog->pageScroller->currentPage(), 1) << "the gacha box's page";
    EXPECT_FALSE(Top<ProgressionLeaderboardDialog>());

    ASSERT_EQ(cells[2]->resourceName, "Stars");
    dialog->OnCraftResourceIconClick(*cells[2]);
    game().Step(2);
    EXPECT_TRUE(Top<ProgressionLeaderboardDialog>()) << "the event's leaderboard";
    log.TakeWarnings();
    log.TakeErrors();
}

TEST_F(EventCraftingDialogTest, TheChestsAndTheLeaderboardsRecipesAreListedOnTheirPagesAndCraft) {
    StartWorkshop(10);
    // Returns the names in the order of the cells, so the comparisons below check the order as
    // well as the contents.
    const auto names = [](CraftingRecipeCellLayout* layout) {
        std::vector<std::string> recipes;
        for (const CraftingRecipeCell* cell : layout->GetCells())
            recipes.push_back(cell->data->name);
        return recipes;
    };
    EXPECT_THAT(names(dialog->craftRecipeCellLayout), ElementsAre("Bow", "Charm", "Lantern"));
    // Both layouts are used through their pointers from here on, so the test stops if either is
    // absent.
    ASSERT_TRUE(dialog->lootBoxRecipeCellLayout && dialog->leaderboardRecipeCellLayout);
    EXPECT_THAT(names(dialog->lootBoxRecipeCellLayout), ElementsAre("Ring"));
    EXPECT_THAT(names(dialog->leaderboardRecipeCellLayout), ElementsAre("Crown"));
    EXPECT_EQ(dialog->pageScroller->pageCount(), 4) << "the workshop's, the abilities', the chest's, the marks'";

    CraftingRecipeCell* crown = dialog->leaderboardRecipeCellLayout->GetCell("Crown");
    ASSERT_TRUE(crown);
    // The player's 10 Ribbons and 5 Points cover the price of one each. Both costs have to be met,
    // as this recipe is the one with two resources.
    EXPECT_EQ(crown->state(), CraftingRecipeCell::CraftingRecipeState::Craftable);
    EXPECT_EQ(crown->costCraftItemCellLayout->GetCells().size(), 2u) << "its price is shown";
    EXPECT_EQ(crown->craftamountAndIcon->labelText(),
              LocalizationManager::instance().GetText("CraftRecipe_Resource", {{"amount", "1"}}));
    EXPECT_EQ(crown->currentCountLabel->text, "Crafted 0/5");
    // The amount is still one craft, and the craft happens at the click, without a confirmation.
    crown->OnCraftClick();
    game().Step(2);
    EXPECT_EQ(Amount("Stars"), 4);
    EXPECT_EQ(Amount("Ribbons"), 9);

    CraftingRecipeCell* ring = dialog->lootBoxRecipeCellLayout->GetCell("Ring");
    ASSERT_TRUE(ring);
    ring->OnCraftClick();
    game().Step(2);
    // Crown took 1 of the 10 Ribbons and Ring takes 3 of the remaining 9.
    EXPECT_EQ(Amount("Ribbons"), 6);
    // Crown's price of 1 Point comes off the starting 5 and Ring's reward of 2 goes on, which
    // makes 6.
    EXPECT_EQ(Amount("Points"), 5 - 1 + 2);
    log.TakeWarnings();
}

// The paid pull follows the same craft amount as the recipes, but is limited by the copies left in
// the chest.
TEST_F(EventCraftingDialogTest, APaidPullTakesTheCraftAmountUpToThePullsLeft) {
    StartWorkshop(0);
    LocalizationManager& texts = LocalizationManager::instance();
    EXPECT_EQ(dialog->totalPullAmountText->text, "0/2");
    EXPECT_EQ(dialog->pullButtonLabel->text, texts.GetText("GachaBox_SinglePull"));
    CraftingManager::instance().IncrementCraftAmount();
    game().Step(2);
    // min(5, 2) = 2. The 5 Points would pay for five pulls at 1 each, so it is the chest that sets
    // the limit here and not the balance.
    EXPECT_EQ(dialog->pullButtonLabel->text, texts.GetText("GachaBox_MultiplePulls", {{"count", "2"}}))
        << "five asked, two left";
    EXPECT_TRUE(dialog->pullButton->interactable);

    // The two free stacks are untouched, yet this handler charges Points: two pulls take the
    // balance from 5 to 3.
    dialog->OnPullButtonClick();
    game().Step(2);
    EXPECT_EQ(Pulled(), 2);
    EXPECT_EQ(Amount("Points"), 5 - 2);
    EXPECT_EQ(dialog->totalPullAmountText->text, "2/2");
    log.TakeWarnings();
}
