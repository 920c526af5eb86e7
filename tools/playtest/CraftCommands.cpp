// The commands of crafting: the recipes as the workshop shows them, its craft amount, a craft and the workshop itself.
#include <ostream>

#include "events/crafting/CraftingManager.h"
#include "playtest/Command.h"
#include "rewards/IReward.h"
#include "rewards/costs/CostHelper.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

// Listing, crafting and moving the amount get the manager through here, so they can use its config
// without a null check of their own.
CraftingManager& Crafting() {
    CraftingManager& crafting = CraftingManager::instance();
    if (!crafting.config())
        throw PlaytestError("this game mode has no crafting");
    return crafting;
}

// CRAFT_MAX is a marker and not a count, so it is printed as a word.
std::string AmountName(int amount) {
    return amount == CraftingManager::CRAFT_MAX ? "max" : std::to_string(amount);
}

/// The count that the recipe's button would craft at the chosen amount, as its cell works it out.
int CountToCraft(const CraftingRecipeConfig& recipe) {
    const int amount = CraftingManager::instance().craftAmount();
    // At "max" a recipe that the player cannot pay for still counts as one craft, so that the list
    // can show its price.
    int count = amount == CraftingManager::CRAFT_MAX ? std::max(1, recipe.GetPurchaseableCount()) : amount;
    // The limit comes last and can bring the count down to 0, which StateOf reports as maxed. With
    // the amount at 50 and three tiers left the count is 3.
    if (recipe.HasLimit())
        count = std::min(count, recipe.TiersLeft());
    return count;
}

// The order decides which state is named: a recipe with unmet prerequisites is "locked" even when
// it has no tiers left, and the price is asked for only with a count above 0.
std::string StateOf(const CraftingRecipeConfig& recipe, int count) {
    if (!recipe.CheckPrerequisites())
        return "locked";
    if (count <= 0)
        return "maxed";
    const auto price = recipe.GetCosts(count);
    if (!price)
        return "misconfigured";
    // The price was already asked for the whole count, so the check is made for 1 and not for the
    // count again.
    return CostHelper::CheckCosts(*price, 1) ? "craftable" : "cannot pay";
}

// Null entries are skipped, and a list with nothing to show reads as "free".
std::string Describe(const Costs& costs) {
    std::string text;
    for (const auto& cost : costs)
        if (cost)
            text += (text.empty() ? "" : ", ") + cost->Localize(1);
    return text.empty() ? "free" : text;
}

void List(Playtest& game) {
    CraftingManager& crafting = Crafting();
    // Crafting that is closed is marked as such, but its recipes are still listed.
    game.out() << "amount " << AmountName(crafting.craftAmount()) << (crafting.IsEnabled() ? "" : ", closed") << '\n';
    for (const auto& recipe : crafting.config()->recipes) {
        if (!recipe)
            continue;
        const int count = CountToCraft(*recipe);
        game.out() << recipe->name << " (" << EnumName(recipe->recipeType) << "): crafted "
                   << crafting.GetCraftingRecipeCounter(recipe->name);
        if (recipe->HasLimit())
            game.out() << " of " << recipe->maxTiers;
        game.out() << ", " << StateOf(*recipe, count);
        // A recipe with a count of 0 ends after its state, as there is no price or reward to show
        // for it.
        if (count > 0) {
            const auto price = recipe->GetCosts(count);
            // The "?" goes with a recipe whose costs give no price, which StateOf calls
            // misconfigured unless it is locked.
            game.out() << "; " << count << " for " << (price ? Describe(*price) : "?") << " gives ";
            std::string rewards;
            // The rewards come as runs, each a list with the number of crafts that yield it, so
            // five crafts may be split into a run of three and one of two. Each reward is
            // described for the crafts of its own run.
            if (const auto runs = recipe->GetRewardsForCrafts(count))
                for (const auto& [list, crafts] : *runs)
                    for (const auto& reward : *list)
                        if (reward)
                            rewards += (rewards.empty() ? "" : ", ") + reward->Localize(crafts);
            game.out() << (rewards.empty() ? "nothing" : rewards);
        }
        game.out() << '\n';
    }
}

void Craft(Playtest& game, const std::string& name) {
    CraftingManager& crafting = Crafting();
    const auto recipe = crafting.GetCraftingRecipeConfig(name, true);
    if (!recipe)
        throw PlaytestError("no recipe is named " + name);
    // Uses the same count as the list, so the command asks for what the list announced. The number
    // printed is the one that CraftRecipe returns.
    const int crafted = crafting.CraftRecipe(recipe, CountToCraft(*recipe));
    game.out() << "crafted " << crafted << ", " << crafting.GetCraftingRecipeCounter(name) << " in all\n";
}

const Command CRAFT("craft [amount|open|RECIPE]",
                    "lists the recipes with their price, reward, crafts and state at the chosen amount; \"craft "
                    "amount\" moves the amount on (1, 5, 50, 100, 500, max); \"craft RECIPE\" crafts it at the amount; "
                    "\"craft open\" opens the workshop",
                    [](Playtest& game, const Arguments& arguments) {
                        if (arguments.count() == 0)
                            return List(game);
                        if (arguments.count() != 1)
                            throw PlaytestError("usage: craft [amount|open|RECIPE]");
                        const std::string& word = arguments.Word(0);
                        // "amount" and "open" are tested before recipe names, so a recipe with
                        // either name could not be crafted from here.
                        if (word == "amount") {
                            CraftingManager& crafting = Crafting();
                            crafting.IncrementCraftAmount();
                            game.out() << "amount " << AmountName(crafting.craftAmount()) << '\n';
                            return;
                        }
                        if (word == "open") {
                            // This path does not go through Crafting(). A dialog that does not
                            // open is what tells the script that there is no workshop here.
                            if (!DialogHelper::DisplayEventCraftingDialog("Playtest"))
                                throw PlaytestError("crafting is not open here");
                            game.Wait(1);
                            return;
                        }
                        Craft(game, word);
                    });

} // namespace
