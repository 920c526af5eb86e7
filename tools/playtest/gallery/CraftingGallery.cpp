// The workshop of a festival: each of its pages, its recipes in each state they show, and its chest before and after a
// pull.
#include "ads/gacha/GachaBoxManager.h"
#include "engine/widgets/PageScroller.h"
#include "events/crafting/CraftingManager.h"
#include "events/crafting/views/CraftingDialog.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "playtest/Sight.h"
#include "playtest/gallery/Gallery.h"
#include "rewards/costs/CostHelper.h"
#include "rewards/costs/ResourceCost.h"
#include "state/resources/ResourceManager.h"
#include "ui/notices/ToasterWindow.h"

namespace {

/// Inside the running or next festival, with its workshop.
void EnterFestival(Playtest& game) {
    EnterNextEvent(game);
    if (!CraftingManager::instance().IsEnabled())
        throw PlaytestError("the festival has no workshop");
}

/// Enough of every crafting resource for a few crafts, topped up to the same purse in each entry. The leaderboard's
/// token is only ever crafted, and what is earned of it reaches the festival's milestones: later pictures would show
/// them all reached.
void FillPurse() {
    constexpr double PURSE = 5000;
    ResourceManager& resources = ResourceManager::instance();
    if (const auto enabled = CraftingManager::instance().GetEnableCraftResources())
        for (const auto& resource : *enabled)
            if (resource->resource != ProgressionLeaderboardManager::LEADERBOARD_TOKEN)
                resources.ModifyResourceAmount(resource->resource,
                                               std::max(0.0, PURSE - resources.GetResourceAmount(resource->resource)));
}

/// A fuller purse or a craft reaches the festival's milestones, whose toasts would hide the workshop's title.
void LetTheToastsPass(Playtest& game) {
    const auto shown = [&game] { return game.scene().FindComponent<ToasterWindow>() != nullptr; };
    // They come one after another, a moment apart.
    for (int round = 0; round < 5; ++round) {
        game.WaitUntil([&] { return !shown(); }, 20);
        game.Wait(1);
        if (!shown())
            return;
    }
}

EventCraftingDialog* OpenOnPage(Playtest& game, int page) {
    EventCraftingDialog* dialog = DialogHelper::DisplayEventCraftingDialog("Gallery");
    if (!dialog)
        throw PlaytestError("the workshop did not open");
    game.Wait(0.5);
    if (page > 0 && dialog->pageScroller) {
        dialog->pageScroller->JumpToPage(page);
        dialog->OnPageChangeEnd(page);
    }
    game.Wait(1);
    LetTheToastsPass(game);
    return dialog;
}

const GalleryEntry CRAFTING(
    "CraftingDialog",
    [](Playtest& game) {
        EnterFestival(game);
        FillPurse();
        auto options = std::make_shared<CraftingDialog::Options>();
        options->origin = "Gallery";
        DialogHelper::Display<CraftingDialog>(false, options);
        game.Wait(1);
        LetTheToastsPass(game);
    },
    LeaveEvent);

/// The workshop of the running festival on one of its pages, with a purse that pays for everything.
EventCraftingDialog* OpenWithFullPurse(Playtest& game, int page) {
    EnterFestival(game);
    FillPurse();
    return OpenOnPage(game, page);
}

const GalleryEntry RECIPES("EventCraftingDialog", [](Playtest& game) { OpenWithFullPurse(game, 0); }, LeaveEvent);
const GalleryEntry
    ABILITIES("EventCraftingDialog_Abilities", [](Playtest& game) { OpenWithFullPurse(game, 1); }, LeaveEvent);
/// A boost crafted a moment ago runs, and five more crafts are chosen: the row tells its time left and what they add.
const GalleryEntry ABILITY_RUNS(
    "EventCraftingDialog_AbilityRuns",
    [](Playtest& game) {
        EnterFestival(game);
        FillPurse();
        CraftingManager& crafting = CraftingManager::instance();
        const auto* boosts = crafting.GetRecipieConfigsInType(CraftRecipeType::Ability);
        if (!boosts || boosts->empty() || crafting.CraftRecipe(boosts->front(), 1) != 1)
            throw PlaytestError("the workshop crafts no boost");
        crafting.IncrementCraftAmount();
        OpenOnPage(game, 1);
        LetTheToastsPass(game);
    },
    [](Playtest& game) {
        while (CraftingManager::instance().craftAmount() != 1)
            CraftingManager::instance().IncrementCraftAmount();
        LeaveEvent(game);
    });
const GalleryEntry MARKS("EventCraftingDialog_Marks", [](Playtest& game) { OpenWithFullPurse(game, 3); }, LeaveEvent);

/// A tap on the first crafting resource: what it is and how it is earned.
const GalleryEntry RESOURCE_INFO(
    "EventCraftingDialog_ResourceInfo",
    [](Playtest& game) {
        EventCraftingDialog* dialog = OpenWithFullPurse(game, 0);
        const auto cells = dialog->GetCells();
        if (cells.empty())
            throw PlaytestError("the workshop shows no crafting resource");
        game.TapAt(Sight::ReachablePoint(cells.front()->node()).value_or(Vec2{}));
        game.Wait(1);
    },
    LeaveEvent);

/// At the "max" amount: a recipe done to its limit, one that cannot be paid for and one that can.
const GalleryEntry STATES(
    "EventCraftingDialog_RecipeStates",
    [](Playtest& game) {
        EnterFestival(game);
        CraftingManager& crafting = CraftingManager::instance();
        const auto* recipes = crafting.GetRecipieConfigsInType(CraftRecipeType::Resource);
        if (!recipes || recipes->size() < 3)
            throw PlaytestError("the workshop shows its states with three resource recipes");
        // The first is done; the purse holds the third one's price alone, which the second costs more than.
        const auto& done = (*recipes)[0];
        crafting.ModifyCraftingRecipeCounter(done->name, (done->HasLimit() ? done->maxTiers : 1) -
                                                             crafting.GetCraftingRecipeCounter(done->name));
        ResourceManager& resources = ResourceManager::instance();
        const auto setPurse = [&resources](const CraftingRecipeConfig& recipe, bool pay) {
            if (const auto price = recipe.GetCosts(1))
                for (const auto& cost : CostHelper::CombineResourceCosts(*price))
                    if (const auto* resource = dynamic_cast<const ResourceCost*>(cost.get()))
                        resources.ModifyResourceAmount(resource->resourceName,
                                                       (pay ? resource->GetAmount() : 0) -
                                                           resources.GetResourceAmount(resource->resourceName));
        };
        setPurse(*(*recipes)[1], false);
        setPurse(*(*recipes)[2], true);
        while (crafting.craftAmount() != CraftingManager::CRAFT_MAX)
            crafting.IncrementCraftAmount();
        OpenOnPage(game, 0);
    },
    [](Playtest& game) {
        while (CraftingManager::instance().craftAmount() != 1)
            CraftingManager::instance().IncrementCraftAmount();
        LeaveEvent(game);
    });

const GalleryEntry BOX(
    "EventCraftingDialog_Box",
    [](Playtest& game) {
        EnterFestival(game);
        OpenOnPage(game, 2);
    },
    LeaveEvent);

const GalleryEntry BOX_PULLED(
    "EventCraftingDialog_BoxPulled",
    [](Playtest& game) {
        EnterFestival(game);
        FillPurse();
        EventCraftingDialog* dialog = OpenOnPage(game, 2);
        if (dialog->boxItemCells.empty())
            throw PlaytestError("the festival's workshop has no chest");
        dialog->OnPullButtonClick();
        game.Wait(3);
        ViewManager& views = ViewManager::instance();
        // The pull shows what it drew over the workshop; the picture is of the workshop after it.
        while (views.activeDialog() && views.activeDialog() != dialog) {
            views.activeDialog()->Close(true);
            game.Wait(0.5);
        }
        game.Wait(1);
        LetTheToastsPass(game);
    },
    LeaveEvent);

} // namespace
