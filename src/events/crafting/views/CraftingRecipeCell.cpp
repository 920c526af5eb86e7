/*
 * Shows one crafting recipe and hands the player's craft to CraftingManager. Populate builds the
 * cost and reward columns, then RefreshAll brings everything up to date; the listeners set up in
 * OnCreate lead back to RefreshAll when a craft, the shared amount or a watched resource changes.
 * RefreshState has to run first in that pass, because it sets m_state and m_craftAmount, which the
 * later steps read. A click crafts the same m_craftAmount that the cell last showed, either at
 * once or after a confirmation dialog.
 */
#include "events/crafting/views/CraftingRecipeCell.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/crafting/CraftingManager.h"
#include "framework/time/TimeUtil.h"
#include "framework/util/StringUtil.h"
#include "production/boosts/AbilityManager.h"
#include "production/rewards/AbilityReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/RewardInterfaces.h"
#include "rewards/costs/CostHelper.h"
#include "rewards/costs/ResourceCost.h"
#include "state/resources/ResourceManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

DESCRIBE(CraftingRecipeCell, BaseBehaviour, nameTitleLayoutElement, nameText, nameIcon, costCraftItemCellLayout,
         arrowIcon, rewardCraftItemCellLayout, craftamountAndIcon, craftButton, currentCountLabel, priceRiseLabel,
         abilityTimeLeftLabel, abilityAddedTimeLabel, textColorHasEnoughResources, textColorNotEnoughResources,
         OnCraftClick);
DESCRIBE(CraftingRecipeCellLayout, AnyCellLayout);

namespace {

/// The resources whose changes can change what a recipe cell shows.
constexpr const char* WATCHED_RESOURCES[] = {"CraftingToken", "UpgradeToken", "LootBoxToken", "LeaderboardToken"};

// A price that holds this resource asks for confirmation at any craft amount, see OnCraftClick.
constexpr const char* PREMIUM = "Premium";

/// One cell for each effect of the ability that the reward activates.
void AddAbilityItems(CraftItemCellLayout::DataList& items, const std::shared_ptr<CraftingRecipeConfig>& recipe,
                     const std::shared_ptr<AbilityReward>& reward, bool showCurrentAbilityValue) {
    // An ability without a config adds no items, so the column is shorter rather than holding an
    // empty cell.
    const auto ability = AbilityManager::instance().GetAbilityConfig(reward->abilityName);
    if (!ability)
        return;
    for (size_t index = 0; index < ability->effects.size(); ++index) {
        auto item = std::make_shared<CraftItemCell::AbilityCraftItemCellData>();
        item->recipeConfig = recipe;
        item->reward = reward;
        item->abilityEffectIndex = static_cast<int>(index);
        item->showCurrentAbilityValue = showCurrentAbilityValue;
        items.push_back(std::move(item));
    }
}

// A null list counts as unlimited, and so does a null entry, since dynamic_cast on a null pointer
// gives null.
bool HasLimitedReward(const Rewards* rewards) {
    return rewards && std::any_of(rewards->begin(), rewards->end(), [](const auto& reward) {
               return dynamic_cast<const ILimitedReward*>(reward.get()) != nullptr;
           });
}

} // namespace

void CraftingRecipeCell::OnCreate() {
    Listen(CraftingManager::recipeCraftedCallbacks, &CraftingRecipeCell::OnRecipeCrafted);
    Listen(CraftingManager::craftAmountUpdatedCallbacks, &CraftingRecipeCell::OnAmountUpdate);
    Listen(ResourceManager::resourceAmountModifiedEvent, &CraftingRecipeCell::OnResourceAmountModifiedEvent);
}

// Works from data after the base call, because recipe has been moved from by then. The columns are
// filled before RefreshAll, which sets the craft amount on the cells they hold.
void CraftingRecipeCell::Populate(std::shared_ptr<CraftingRecipeConfig> recipe) {
    BaseCell::Populate(std::move(recipe));
    if (!data)
        return;
    FillCostColumn();
    FillRewardColumn();
    SetText(nameText, data->LocalizeName(), true);
    if (nameIcon) {
        const Sprite icon = data->GetIcon();
        nameIcon->sprite = icon;
        SetActive(nameIcon, static_cast<bool>(icon));
    }
    RefreshAll();
}

void CraftingRecipeCell::Refresh() {
    RefreshAll();
}

// Each listener ends here, so a cell without a recipe has to return before the steps below, which
// use data unchecked.
void CraftingRecipeCell::RefreshAll() {
    if (!data)
        return;
    RefreshState();
    RefreshCostAndRewardCells();
    RefreshButtonContainer();
    RefreshRecipeCounter();
    RefreshPriceRise();
    RefreshAbilityTimes();
}

namespace {

/// A recipe that turns resources into resources: the workshop's own, the box's keys and the leaderboard's marks. Only
/// an ability recipe shows and prices itself otherwise.
bool TradesResources(CraftRecipeType type) {
    return type == CraftRecipeType::Resource || type == CraftRecipeType::LootBox ||
           type == CraftRecipeType::Leaderboard;
}

} // namespace

// A trading recipe lists the price of one craft here. An ability recipe lists its rewards instead,
// with the ability's current value, so that the arrow leads from what the player has to what the
// craft gives; its price goes on the craft button. Entries that CraftItemOf::From turns into null
// are left out.
void CraftingRecipeCell::FillCostColumn() {
    if (!costCraftItemCellLayout)
        return;
    CraftItemCellLayout::DataList items;
    if (TradesResources(data->recipeType)) {
        if (const auto price = data->GetCosts(1))
            for (const auto& cost : *price)
                if (auto item = CraftItemOf::From(cost))
                    items.push_back(std::move(item));
    } else if (data->recipeType == CraftRecipeType::Ability) {
        if (const Rewards* rewards = data->GetRewards(0))
            for (const auto& reward : *rewards) {
                if (auto ability = std::dynamic_pointer_cast<AbilityReward>(reward))
                    AddAbilityItems(items, data, ability, true);
                else if (auto item = CraftItemOf::From(reward))
                    items.push_back(std::move(item));
            }
    }
    costCraftItemCellLayout->PopulateCells(items, false);
}

// Uses the rewards at index 0 for every recipe type. Abilities are added with
// showCurrentAbilityValue off, the counterpart of the cost column of an ability recipe.
void CraftingRecipeCell::FillRewardColumn() {
    if (!rewardCraftItemCellLayout)
        return;
    CraftItemCellLayout::DataList items;
    if (const Rewards* rewards = data->GetRewards(0))
        for (const auto& reward : *rewards) {
            if (auto ability = std::dynamic_pointer_cast<AbilityReward>(reward))
                AddAbilityItems(items, data, ability, false);
            else if (auto item = CraftItemOf::From(reward))
                items.push_back(std::move(item));
        }
    rewardCraftItemCellLayout->PopulateCells(items, false);
}

// Decides the state and the number of crafts the button stands for. With the amount set to 10, a
// reward limit of 6 that WithinRewardLimits accepts and 4 tiers left, the count goes from 10 to 6
// to 4. The count is above 0 only in the states Craftable and CannotCoverCost.
void CraftingRecipeCell::RefreshState() {
    if (!data->CheckPrerequisites()) {
        m_state = CraftingRecipeState::PrereqsNotMet;
        // The rest of RefreshAll still runs for a hidden cell, so the amount is cleared to keep an
        // earlier count from being priced. A later refresh that finds the prerequisites met shows
        // the cell again.
        m_craftAmount = 0;
        SetActive(false);
        return;
    }
    SetActive(true);
    const int amount = CraftingManager::instance().craftAmount();
    // At the maximum setting a player who can afford nothing still gets a count of 1. The cell
    // then shows the price of one craft and reads as CannotCoverCost, where a count of 0 would
    // read as Maxed.
    int count = amount == CraftingManager::CRAFT_MAX ? std::max(1, data->GetPurchaseableCount()) : amount;
    // Rewards that are outside their limits bring the count to 0 and so to Maxed. std::clamp needs
    // an upper bound that is not below 0.
    if (const Rewards* rewards = data->GetRewards(0))
        count = RewardHelper::WithinRewardLimits(*rewards, count)
                    ? std::clamp(count, 0, RewardHelper::GetRewardLimits(*rewards))
                    : 0;
    if (data->HasLimit())
        count = std::min(count, data->TiersLeft());
    m_craftAmount = std::max(0, count);
    if (m_craftAmount == 0) {
        m_state = CraftingRecipeState::Maxed;
        return;
    }
    // What the craft itself would refuse, a price that cannot be told or paid among it, the button refuses.
    m_state = CraftingManager::instance().QueryCraft(data, m_craftAmount) ? CraftingRecipeState::CannotCoverCost
                                                                          : CraftingRecipeState::Craftable;
}

namespace {

/// Whether the recipe grants a boost that runs now and that a craft makes run longer, not stronger: what the craft
/// gives is as strong as what runs, and only its time is told.
bool LengthensARunningBoost(const CraftingRecipeConfig& recipe) {
    AbilityManager& abilities = AbilityManager::instance();
    const Rewards* rewards = recipe.recipeType == CraftRecipeType::Ability ? recipe.GetRewards(0) : nullptr;
    // One matching reward is enough. Recipes of other types have a null list here and give false,
    // as does an ability with no time remaining.
    return rewards && std::ranges::any_of(*rewards, [&](const auto& reward) {
               const auto* ability = dynamic_cast<const AbilityReward*>(reward.get());
               const auto config = ability ? abilities.GetAbilityConfig(ability->abilityName) : nullptr;
               return config && config->stackType() == AbilityStackType::Duration &&
                      abilities.GetDurationRemaining(ability->abilityName) > 0;
           });
}

} // namespace

void CraftingRecipeCell::RefreshCostAndRewardCells() {
    const bool maxed = m_state == CraftingRecipeState::Maxed;
    // Asks for at least one craft, so that a maxed or hidden recipe does not request tier prices
    // for 0 crafts.
    const int count = std::max(1, m_craftAmount);
    // A tiered price or reward changes from craft to craft: the columns show those of the crafts to come, each tier
    // its own, rather than the next tier's times the count.
    if (costCraftItemCellLayout && data->useTierCosts && TradesResources(data->recipeType)) {
        CraftItemCellLayout::DataList items;
        if (const auto price = data->GetCosts(count))
            for (const auto& cost : *price)
                if (auto item = CraftItemOf::From(cost)) {
                    // The price already covers the whole count, so it must not be multiplied
                    // again: an entry of 60 for three crafts stays 60 instead of becoming 180.
                    item->crafts = 1;
                    items.push_back(std::move(item));
                }
        costCraftItemCellLayout->PopulateCells(items, false);
    }
    if (rewardCraftItemCellLayout && data->useTierRewards) {
        CraftItemCellLayout::DataList items;
        if (const auto runs = data->GetRewardsForCrafts(count))
            for (const auto& [list, crafts] : *runs)
                for (const auto& reward : *list)
                    if (auto item = CraftItemOf::From(reward)) {
                        // Each run carries its own number of crafts. With five crafts split into a
                        // run of 2 and a run of 3, the items of the first are multiplied by 2 and
                        // those of the second by 3.
                        item->crafts = crafts;
                        items.push_back(std::move(item));
                    }
        // A maxed recipe with no further rewards keeps the cells it had; otherwise an empty list
        // is passed on and replaces them.
        if (!items.empty() || !maxed)
            rewardCraftItemCellLayout->PopulateCells(items, false);
    }
    // Picks the number a cell multiplies by. An item with its own crafts value, as the tiered
    // columns set it, keeps that value. Otherwise the cell uses m_craftAmount, except that an
    // investment trait reward in the cost column gets 0, so that side leaves out what the craft
    // would add.
    const auto multiplier = [this](const CraftItemCell& cell, bool isCost) {
        const auto* item = dynamic_cast<const CraftItemOf*>(cell.data.get());
        if (item && item->crafts > 0)
            return item->crafts;
        return isCost && item && item->isInvestmentTraitReward ? 0 : m_craftAmount;
    };
    if (costCraftItemCellLayout) {
        for (CraftItemCell* cell : costCraftItemCellLayout->GetCells())
            cell->SetCraftAmount(multiplier(*cell, true));
        costCraftItemCellLayout->RefreshCells();
    }
    // A running boost that the craft lengthens shows its strength once.
    const bool once = maxed || LengthensARunningBoost(*data);
    // The arrow and the reward column are hidden together, which leaves the cost column to stand
    // alone.
    SetActive(arrowIcon, !once, true);
    if (rewardCraftItemCellLayout) {
        for (CraftItemCell* cell : rewardCraftItemCellLayout->GetCells())
            cell->SetCraftAmount(multiplier(*cell, false));
        rewardCraftItemCellLayout->RefreshCells();
        SetActive(&rewardCraftItemCellLayout->node(), !once);
    }
}

// Sets the text, icon and colour beside the button and whether it can be pressed. QueryCraft gives
// a value when it refuses the craft, so payable means that there is something to craft and no
// refusal.
void CraftingRecipeCell::RefreshButtonContainer() {
    const auto price = m_craftAmount > 0 ? data->GetCosts(m_craftAmount) : std::nullopt;
    const bool payable = m_craftAmount > 0 && !CraftingManager::instance().QueryCraft(data, m_craftAmount);
    LocalizationManager& texts = LocalizationManager::instance();
    if (craftamountAndIcon) {
        Image* icon = craftamountAndIcon->icon;
        if (m_state == CraftingRecipeState::Maxed || m_state == CraftingRecipeState::PrereqsNotMet) {
            SetActive(icon, false, true);
            craftamountAndIcon->SetLabelText(
                texts.GetText(m_state == CraftingRecipeState::Maxed ? "CraftRecipe_Maxed" : "Investment_Locked"));
        } else {
            SetActive(icon, data->recipeType == CraftRecipeType::Ability, true);
            // LootBox and Leaderboard recipes share the Resource text, which tells the number of
            // crafts. An ability recipe tells its price here instead.
            if (TradesResources(data->recipeType)) {
                m_craftAmountReplacements = {{"amount", StringUtil::FormatFixed(m_craftAmount, 0, 0, true)}};
                craftamountAndIcon->SetLabelText(texts.GetPrefixedText(
                    "CraftRecipe_", EnumName(CraftRecipeType::Resource), m_craftAmountReplacements));
            } else if (data->recipeType == CraftRecipeType::Ability && price && !price->empty()) {
                // Only the first cost of the price is shown, and only if it is a resource. The
                // price was asked for m_craftAmount crafts, hence the multiplier of 1.
                if (const auto* cost = dynamic_cast<const ResourceCost*>(price->front().get())) {
                    m_craftAmountReplacements = {{"amount", cost->LocalizeAmount(1)}};
                    craftamountAndIcon->SetLabelText(texts.GetPrefixedText(
                        "CraftRecipe_", EnumName(CraftRecipeType::Ability), m_craftAmountReplacements));
                    craftamountAndIcon->SetLabelColor(payable ? textColorHasEnoughResources
                                                              : textColorNotEnoughResources);
                    craftamountAndIcon->SetIconSprite(cost->GetIcon());
                }
            }
        }
    }
    bool interactable = payable;
    const Rewards* rewards = data->GetRewards(0);
    // HasLimitedReward is false for a null list, so rewards can be dereferenced after it.
    if (interactable && HasLimitedReward(rewards))
        interactable = RewardHelper::WithinRewardLimits(*rewards, m_craftAmount);
    SetInteractable(craftButton, interactable, true);
}

void CraftingRecipeCell::RefreshRecipeCounter() {
    if (!currentCountLabel)
        return;
    // A recipe without a limit has no maximum to count towards, so its label is hidden.
    SetActive(currentCountLabel, data->HasLimit());
    if (data->HasLimit())
        SetText(currentCountLabel,
                LocalizationManager::instance().GetText(
                    "RecipeCountAndLimit",
                    {{"count", StringUtil::FormatInt(CraftingManager::instance().GetCraftingRecipeCounter(data->name))},
                     {"limit", StringUtil::FormatInt(data->maxTiers)}}));
}

void CraftingRecipeCell::RefreshPriceRise() {
    if (!priceRiseLabel)
        return;
    // A maxed recipe has no next craft whose price could rise, so it is treated like a tier of 0,
    // which hides the label.
    const int tier = m_state == CraftingRecipeState::Maxed ? 0 : data->NextPriceRise();
    SetActive(priceRiseLabel, tier > 0);
    if (tier > 0)
        SetText(priceRiseLabel,
                LocalizationManager::instance().GetText("RecipePriceRises", {{"tier", StringUtil::FormatInt(tier)}}));
}

// Both times are the longest among the recipe's abilities, not their sum. Abilities lasting 3600
// and 1800 seconds, crafted 5 times, show 18000 added seconds. Recipes of other types have no list
// here, so both times stay 0 and their labels are hidden.
void CraftingRecipeCell::RefreshAbilityTimes() {
    AbilityManager& abilities = AbilityManager::instance();
    int left = 0;
    int64_t added = 0;
    if (const Rewards* rewards = data->recipeType == CraftRecipeType::Ability ? data->GetRewards(0) : nullptr)
        for (const auto& reward : *rewards)
            if (const auto* ability = dynamic_cast<const AbilityReward*>(reward.get())) {
                left = std::max(left, abilities.GetDurationRemaining(ability->abilityName));
                const auto config = abilities.GetAbilityConfig(ability->abilityName);
                // Only a boost that stacks by duration and is not permanent gains time. The
                // product is taken in 64 bits because it can pass the int range: 86400 seconds
                // times 30000 crafts is 2592000000. ClampSeconds brings it down before formatting.
                if (config && config->stackType() == AbilityStackType::Duration && !config->permanent)
                    added = std::max(added, int64_t{ability->duration} * m_craftAmount);
            }
    LocalizationManager& texts = LocalizationManager::instance();
    const auto show = [&texts](Label* label, int64_t seconds, const char* key) {
        SetActive(label, seconds > 0);
        if (seconds > 0)
            SetText(label, texts.GetText(key, {{"time", texts.FormatTime(TimeUtil::ClampSeconds(seconds), 2)}}));
    };
    if (abilityTimeLeftLabel)
        show(abilityTimeLeftLabel, left, "RecipeAbilityTimeLeft");
    if (abilityAddedTimeLabel)
        show(abilityAddedTimeLabel, added, "RecipeAbilityAddsTime");
}

// The event names the crafted recipe, so cells of other recipes skip the work.
void CraftingRecipeCell::OnRecipeCrafted(const std::string& recipeName) {
    if (data && recipeName == data->name)
        RefreshAll();
}

void CraftingRecipeCell::OnAmountUpdate() {
    RefreshAll();
}

// The amount is ignored because RefreshAll reads the current state afresh; a change to a resource
// outside the list leaves the cell as it is.
void CraftingRecipeCell::OnResourceAmountModifiedEvent(const std::string& resourceName, double) {
    if (std::find(std::begin(WATCHED_RESOURCES), std::end(WATCHED_RESOURCES), resourceName) !=
        std::end(WATCHED_RESOURCES))
        RefreshAll();
}

// Picks one of three ways: a price with premium asks first, a fixed amount crafts at once, and the
// maximum setting asks with a summary of costs and rewards. The premium test comes first, so it
// also covers fixed amounts and replaces the summary at the maximum.
void CraftingRecipeCell::OnCraftClick() {
    if (!data || m_state != CraftingRecipeState::Craftable)
        return;
    // The count is the one the player sees now; a confirmation crafts that count, whatever changes meanwhile.
    const int count = m_craftAmount;
    const auto price = data->GetCosts(count);
    const Action craft = Guard([this, count] { Craft(count); });
    LocalizationManager& texts = LocalizationManager::instance();
    // Captures by reference, which holds because it is called only before this method returns. The
    // craft action, which outlives the method inside the dialog options, holds its own copy of
    // count.
    const auto confirm = [&](std::string message, std::shared_ptr<NarratorPanel::Options> narrator) {
        auto options = std::make_shared<NarratorConfirmDialog::Options>();
        options->messageText = std::move(message);
        options->narratorOptions = std::move(narrator);
        options->acceptButtonCallback = craft;
        DialogHelper::DisplayNarratorConfirmDialog(options, true);
    };
    if (price && CostHelper::GetResourceCost(*price, PREMIUM)) {
        confirm(texts.GetText("ConfirmMessage_CraftWithPremium"), CommonNarrator::DEFAULT_NEUTRAL);
        return;
    }
    // A fixed amount is one the player chose, so it needs no summary; at the maximum the count was
    // worked out by RefreshState.
    if (CraftingManager::instance().craftAmount() != CraftingManager::CRAFT_MAX) {
        craft();
        return;
    }
    Replacements replacements{{"recipe", data->LocalizeName()}, {"amount", StringUtil::FormatInt(count)}};
    if (price) {
        std::vector<std::string> costs;
        // The price is already for the whole count, so each cost is localized with 1. A price
        // without entries reads as the Free text.
        for (const auto& cost : *price)
            if (cost)
                costs.push_back(cost->Localize(1));
        replacements["costs"] = costs.empty() ? texts.GetText("Free") : fmt::format("{}", fmt::join(costs, ", "));
    }
    // What the crafts grant, each tier its own.
    std::vector<std::string> rewards;
    // Rewards are multiplied by the crafts of their own run, unlike the costs above, because a
    // run's list holds what a single craft grants.
    if (const auto runs = data->GetRewardsForCrafts(count))
        for (const auto& [list, crafts] : *runs)
            for (const auto& reward : *list)
                if (reward)
                    rewards.push_back(reward->Localize(crafts));
    replacements["rewards"] = fmt::format("{}", fmt::join(rewards, ", "));
    confirm(texts.GetText("ConfirmMessage_CraftMax", replacements),
            CraftingManager::instance().GetConfirmMaxCraftNarratorOptions());
}

// Runs straight from the click or later from the dialog's accept button, so data is tested again
// here rather than relying on the test in OnCraftClick.
void CraftingRecipeCell::Craft(int count) {
    if (data)
        CraftingManager::instance().CraftRecipe(data, count);
}
