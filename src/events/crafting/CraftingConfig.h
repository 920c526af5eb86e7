#pragma once

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Collections.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Object.h"
#include "framework/ICellData.h"
#include "rewards/RewardGrant.h"
#include "rewards/costs/ICost.h"
#include "state/prerequisites/IPrerequisite.h"
#include "ui/narrator/NarratorPanel.h"

class IEffect;

/// What a crafting resource pays for, and so the page and list that show a recipe.
enum class CraftRecipeType { None = 0, Resource = 1, Ability = 2, LootBox = 3, Leaderboard = 4 };
DESCRIBE_ENUM(CraftRecipeType, None, Resource, Ability, LootBox, Leaderboard);

/// A resource that crafting spends, and the kind of recipe it pays for.
class CraftResourceConfig : public Object {
public:
    std::string resource;
    CraftRecipeType craftRecipeType = CraftRecipeType::None;
    /// The resource takes part in crafting while these pass.
    Prerequisites prereqs;
};

/// A recipe: what one craft costs and grants, either fixed or changing tier by tier as the recipe is crafted again,
/// and how many crafts it allows. Its next craft reaches tier counter + 1.
class CraftingRecipeConfig : public Object, public ICellData {
public:
    /// `maxTiers` at this value, or at 0 or below, means no limit.
    static constexpr int NO_LIMIT = INT_MAX;
    static constexpr const char* NAME_PREFIX = "CraftingRecipeName_";
    static constexpr const char* ICON_PREFIX = "CraftingRecipeIcon_";

    std::string GetId() const override { return name; }
    /// `localizationKey`, or `name` when that is empty.
    std::string GetLocalizationKey() const;
    std::string LocalizeName() const;
    /// Each placeholder of `replacementLocKeys` with the localized text of its key; built on the first call.
    const StringMap<std::string>& GetLocalizationReplacementKeys() const;
    /// In the current game mode.
    Sprite GetIcon() const;
    /// From 1 to one below `NO_LIMIT`.
    bool HasLimit() const;
    bool CheckPrerequisites() const;

    /// The price of the next `count` crafts, tier by tier: nothing when it cannot be told (a misconfigured recipe, or
    /// a tier that has no price).
    std::optional<Costs> GetCosts(int count) const;
    /// The price list that applies to one tier: that of the nearest key at or below it.
    const Costs* GetCostsForTier(int tier) const;
    /// The reward of one craft at a tier; 0 is the tier of the next craft.
    const Rewards* GetRewards(int tier = 0) const;
    const Rewards* GetRewardsForTier(int tier) const;
    /// What the next `count` crafts grant, each the reward of the tier that it reaches: runs of crafts that share a
    /// list, as (list, crafts). Nothing when some craft's reward cannot be told.
    std::optional<std::vector<std::pair<const Rewards*, int>>> GetRewardsForCrafts(int count) const;
    /// How many crafts in a row can be paid now, within the tiers left.
    int GetPurchaseableCount() const;
    /// The first craft after the next one whose tier asks more of some resource than the next craft does; 0 when the
    /// price of one craft rises no more before the limit, or is not tiered.
    int NextPriceRise() const;
    /// The combined ability effects of every craft up to `count` crafts from now, starting from zero.
    std::optional<std::vector<std::shared_ptr<IEffect>>> GetAbilityEffectsForUIDisplay(int count) const;
    /// A copy of the effect with its strength at zero.
    static std::shared_ptr<IEffect> SetEffectToZero(const std::shared_ptr<IEffect>& effect);

    std::string name;
    CraftRecipeType recipeType = CraftRecipeType::None;
    Prerequisites prereqs;
    /// Absent and empty differ: an empty price is free, an absent one is a mistake of the configuration.
    std::optional<Costs> costs;
    std::optional<Rewards> rewards;
    std::string localizationKey;
    StringMap<std::string> replacementLocKeys;
    int maxTiers = NO_LIMIT;
    bool useTierCosts = false;
    std::map<int, Costs> tierCosts;
    bool useTierRewards = false;
    std::map<int, Rewards> tierRewards;

    /// The recipe's counter in the current mode's save: the crafts made so far.
    int Counter() const;
    /// The crafts left before the limit; the largest int without one.
    int TiersLeft() const;

private:
    mutable bool m_replacementsBuilt = false;
    mutable StringMap<std::string> m_replacementLocKeys;
};

/// The crafting of one game mode.
class CraftingConfig : public Object {
public:
    /// Crafting is enabled while these pass; an absent list passes.
    Prerequisites prereqs;
    /// The crafting resources in display order.
    std::vector<std::shared_ptr<CraftResourceConfig>> craftOrder;
    /// Every recipe, in display order.
    std::vector<std::shared_ptr<CraftingRecipeConfig>> recipes;
    /// Speaks the confirmation before a craft of the "max" amount.
    std::shared_ptr<NarratorPanel::Options> narrator;
    /// The gacha box that the event crafting dialog offers.
    std::string lootBoxName;
};
