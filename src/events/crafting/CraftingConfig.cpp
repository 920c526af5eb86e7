/*
 * Works out what the next crafts of a recipe cost, what they grant and how many can be paid, from
 * fixed lists or from lists keyed by tier. The recipe's counter is the common starting point: the
 * next craft reaches tier counter + 1, and the tiered calculations go on from there. `TierRuns`
 * cuts a range of tiers into stretches that share a list, and the callers scale each stretch as a
 * whole instead of stepping craft by craft. Tiered lists need a limit, and a result that cannot be
 * told comes back as nothing, null or 0.
 */
#include "events/crafting/CraftingConfig.h"

#include <algorithm>

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "events/crafting/CraftingManager.h"
#include "production/boosts/AbilityManager.h"
#include "production/boosts/EffectUtil.h"
#include "production/boosts/TraitEffects.h"
#include "production/rewards/AbilityReward.h"
#include "rewards/IReward.h"
#include "rewards/costs/CostHelper.h"
#include "rewards/costs/ResourceCost.h"
#include "state/IEffect.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(CraftResourceConfig, void, resource, craftRecipeType, prereqs);
DESCRIBE(CraftingRecipeConfig, void, name, recipeType, prereqs, costs, rewards, localizationKey, replacementLocKeys,
         maxTiers, useTierCosts, tierCosts, useTierRewards, tierRewards);
DESCRIBE(CraftingConfig, void, prereqs, craftOrder, recipes, narrator, lootBoxName);

namespace {

constexpr const char* MISSING_COSTS = "Need to set either costs or tierCosts for recipe: {}";
constexpr const char* MISSING_REWARDS = "Need to set either rewards or tierRewards for recipe: {}";
constexpr const char* MISSING_COST_LIMIT = "Need to set maxTiers for recipe that uses tierCosts: {}";
constexpr const char* MISSING_REWARD_LIMIT = "Need to set maxTiers for recipe that uses tierRewards: {}";

/// The list of the nearest key at or below the tier; none below the first key.
template <class List>
const List* ListForTier(const std::map<int, List>& lists, int tier) {
    // The map is ordered, so the first key above the tier ends the search. With keys 1 and 5, tier
    // 4 gets the list of key 1 and tier 5 gets its own.
    const List* found = nullptr;
    for (const auto& [key, list] : lists) {
        if (key > tier)
            break;
        found = &list;
    }
    return found;
}

/// Tiers `from` to `to` as runs of tiers that share one list, in order: (list, tiers). Nothing when a tier of the
/// range has no list. A run is found from the keys, so a range of any length costs as many steps as there are keys.
template <class List>
std::optional<std::vector<std::pair<const List*, int>>> TierRuns(const std::map<int, List>& lists, int from, int to) {
    // A range whose `from` lies above `to` gives an empty vector, which callers can tell apart
    // from the nullopt of a tier without a list.
    std::vector<std::pair<const List*, int>> runs;
    int tier = from;
    while (tier <= to) {
        const List* list = ListForTier(lists, tier);
        if (!list)
            return std::nullopt;
        // A run ends just before the next key, or at `to`. With keys 1, 5 and 10, the tiers 3 to
        // 12 split into runs of 2, 5 and 3 tiers.
        const auto next = lists.upper_bound(tier);
        const int end = next == lists.end() ? to : std::min(to, next->first - 1);
        runs.emplace_back(list, end - tier + 1);
        tier = end + 1;
    }
    return runs;
}

/// Appends the costs of the list, each cloned and scaled to `times` payments.
void AppendScaled(Costs& into, const Costs& costs, int times) {
    for (const auto& cost : costs) {
        if (!cost)
            continue;
        // The clone is scaled so that the configuration's own cost keeps its amount for the next
        // calculation.
        into.push_back(cost->Clone());
        into.back()->ScaleAmount(times);
    }
}

/// A copy of the effect as strong as `times` of it together.
std::shared_ptr<IEffect> ScaledEffect(const std::shared_ptr<IEffect>& effect, int times) {
    // A single application shares the configuration's effect instead of copying it, so the result
    // must be treated as read-only.
    if (times == 1)
        return effect;
    std::shared_ptr<IEffect> copy = effect->Clone();
    // Strength grows linearly: a multiple of 2 taken 3 times becomes 6, and an amount of 5 becomes
    // 15. An effect of another type is copied without scaling.
    if (auto* multiply = dynamic_cast<MultiplyTraitEffect*>(copy.get()))
        multiply->multiple *= static_cast<float>(times);
    else if (auto* combo = dynamic_cast<MultiplyComboTraitEffect*>(copy.get()))
        combo->multiple *= static_cast<float>(times);
    else if (auto* additive = dynamic_cast<AdditiveTraitEffect*>(copy.get()))
        additive->amount *= times;
    return copy;
}

/// The effects of the abilities that the rewards activate, each made `times` as strong or, at 0, zero strength. Only
/// an ability that stacks its effects grows stronger with each craft; another one runs longer, or again, at the
/// strength of one.
void AppendAbilityEffects(EffectList& into, const Rewards& rewards, int times) {
    AbilityManager& abilities = AbilityManager::instance();
    for (const auto& reward : rewards) {
        // The cast also gives null for a null reward, so empty entries are skipped together with
        // rewards of other kinds.
        const auto* ability = dynamic_cast<const AbilityReward*>(reward.get());
        if (!ability || ability->abilityName.empty())
            continue;
        const auto config = abilities.GetAbilityConfig(ability->abilityName);
        if (!config)
            continue;
        // For 4 crafts an ability that stacks its effects gets strength 4 and another one gets 1.
        // At 0 both get 0, which selects the zero-strength copies below.
        const int strength = config->stackType() == AbilityStackType::Effects ? times : std::min(times, 1);
        for (const auto& effect : config->effects)
            if (effect)
                into.push_back(strength == 0 ? CraftingRecipeConfig::SetEffectToZero(effect)
                                             : ScaledEffect(effect, strength));
    }
}

} // namespace

std::string CraftingRecipeConfig::GetLocalizationKey() const {
    return localizationKey.empty() ? name : localizationKey;
}

std::string CraftingRecipeConfig::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText(NAME_PREFIX, GetLocalizationKey(),
                                                           GetLocalizationReplacementKeys());
}

const StringMap<std::string>& CraftingRecipeConfig::GetLocalizationReplacementKeys() const {
    if (!m_replacementsBuilt) {
        LocalizationManager& texts = LocalizationManager::instance();
        for (const auto& [placeholder, key] : replacementLocKeys)
            m_replacementLocKeys[placeholder] = texts.GetText(key);
        m_replacementsBuilt = true;
    }
    return m_replacementLocKeys;
}

Sprite CraftingRecipeConfig::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSpriteForCurrentGameMode(ICON_PREFIX, name);
}

bool CraftingRecipeConfig::HasLimit() const {
    return maxTiers >= 1 && maxTiers < NO_LIMIT;
}

bool CraftingRecipeConfig::CheckPrerequisites() const {
    return PrerequisiteHelper::CheckPrerequisites(prereqs);
}

int CraftingRecipeConfig::Counter() const {
    return CraftingManager::instance().GetCraftingRecipeCounter(name);
}

int CraftingRecipeConfig::TiersLeft() const {
    // A counter beyond the limit counts as none left: 7 crafts with `maxTiers` at 5 give 0, not
    // -2.
    return HasLimit() ? std::max(0, maxTiers - Counter()) : NO_LIMIT;
}

std::optional<Costs> CraftingRecipeConfig::GetCosts(int count) const {
    if (count <= 0)
        return std::nullopt;
    if (!useTierCosts) {
        if (!costs) {
            Log::Error(MISSING_COSTS, name);
            return std::nullopt;
        }
        Costs scaled;
        for (const auto& cost : *costs) {
            if (!cost)
                continue;
            scaled.push_back(cost->Clone());
            scaled.back()->ScaleAmount(count);
        }
        return scaled;
    }
    if (tierCosts.empty()) {
        Log::Error(MISSING_COSTS, name);
        return std::nullopt;
    }
    if (!HasLimit()) {
        Log::Error(MISSING_COST_LIMIT, name);
        return std::nullopt;
    }
    // Each craft pays the price of the tier that it reaches. A tier without a price, or past the limit, leaves the
    // price of the whole unknown.
    const int first = Counter() + 1;
    // The right side is the number of crafts left: with counter 3 and `maxTiers` 10, `first` is 4
    // and up to 7 crafts pass. Checking this first also keeps the sum for the last tier below from
    // overflowing on a huge `count`.
    if (count > maxTiers - first + 1)
        return std::nullopt;
    const auto runs = TierRuns(tierCosts, first, first + count - 1);
    if (!runs)
        return std::nullopt;
    Costs price;
    for (const auto& [list, tiers] : *runs)
        AppendScaled(price, *list, tiers);
    // Different runs may ask for the same resource, so the joined list goes through
    // `CombineResourceCosts` before it is returned.
    return CostHelper::CombineResourceCosts(price);
}

const Costs* CraftingRecipeConfig::GetCostsForTier(int tier) const {
    if (!useTierCosts || tierCosts.empty() || tier > maxTiers) {
        Log::Error(MISSING_COSTS, name);
        return nullptr;
    }
    if (!HasLimit()) {
        Log::Error(MISSING_COST_LIMIT, name);
        return nullptr;
    }
    // Null, without a log entry, when the tier lies below the first key.
    return ListForTier(tierCosts, tier);
}

namespace {

double AmountOf(const Costs& costs, const std::string& resourceName) {
    // A resource may appear in several entries of one list, so its amounts are added up. Costs of
    // other kinds are left out.
    double amount = 0;
    for (const auto& cost : costs)
        if (const auto* resource = dynamic_cast<const ResourceCost*>(cost.get());
            resource && resource->resourceName == resourceName)
            amount += resource->GetAmount();
    return amount;
}

bool AsksMore(const Costs& later, const Costs& now) {
    return std::ranges::any_of(later, [&](const std::shared_ptr<ICost>& cost) {
        const auto* resource = dynamic_cast<const ResourceCost*>(cost.get());
        // A resource that `now` does not ask for counts as 0 there, so a newly asked resource is a
        // rise too. One resource that rises is enough, even if another gets cheaper.
        return resource && AmountOf(later, resource->resourceName) > AmountOf(now, resource->resourceName);
    });
}

} // namespace

int CraftingRecipeConfig::NextPriceRise() const {
    if (!useTierCosts || !HasLimit())
        return 0;
    const int next = Counter() + 1;
    const Costs* now = next <= maxTiers ? ListForTier(tierCosts, next) : nullptr;
    if (!now)
        return 0;
    // Prices change only at a key, so only the keys after the next tier are looked at. With keys
    // 1, 5 and 10 and counter 2, the lists of 5 and 10 are compared in turn with that of key 1,
    // which applies to tier 3.
    for (const auto& [key, list] : tierCosts)
        if (key > next && key <= maxTiers && AsksMore(list, *now))
            return key;
    return 0;
}

const Rewards* CraftingRecipeConfig::GetRewards(int tier) const {
    if (!useTierRewards) {
        if (!rewards)
            Log::Error(MISSING_REWARDS, name);
        return rewards ? &*rewards : nullptr;
    }
    if (tierRewards.empty()) {
        Log::Error(MISSING_REWARDS, name);
        return nullptr;
    }
    if (!HasLimit()) {
        Log::Warning(MISSING_REWARD_LIMIT, name);
        return nullptr;
    }
    // Once the limit is reached, the next craft is taken to be the last tier, so a finished recipe
    // still yields that tier's list instead of failing the range check.
    if (tier == 0)
        tier = std::min(Counter() + 1, maxTiers);
    return GetRewardsForTier(tier);
}

const Rewards* CraftingRecipeConfig::GetRewardsForTier(int tier) const {
    if (!useTierRewards || tierRewards.empty() || !HasLimit())
        return nullptr;
    if (tier <= 0 || tier > maxTiers) {
        Log::Warning("Invalid tier {} passed for recipe: {}", tier, name);
        return nullptr;
    }
    return ListForTier(tierRewards, tier);
}

std::optional<std::vector<std::pair<const Rewards*, int>>> CraftingRecipeConfig::GetRewardsForCrafts(int count) const {
    if (count <= 0)
        return std::nullopt;
    if (!useTierRewards) {
        // A fixed list is the same at each tier, so a single run covers all the crafts.
        const Rewards* fixed = GetRewards(0);
        if (!fixed)
            return std::nullopt;
        return std::vector<std::pair<const Rewards*, int>>{{fixed, count}};
    }
    // Checks the configuration and logs what is missing. Past this point the recipe has a limit,
    // so the arithmetic with `maxTiers` below works on a real bound.
    if (!GetRewards(0))
        return std::nullopt;
    const int first = Counter() + 1;
    if (count > maxTiers - first + 1)
        return std::nullopt;
    // Tiers that share a list are granted together, as one application of that many.
    return TierRuns(tierRewards, first, first + count - 1);
}

int CraftingRecipeConfig::GetPurchaseableCount() const {
    if (!useTierCosts) {
        if (!costs) {
            Log::Error(MISSING_COSTS, name);
            return 0;
        }
        return CostHelper::GetPurchasableCount(*costs);
    }
    if (tierCosts.empty()) {
        Log::Error(MISSING_COSTS, name);
        return 0;
    }
    if (!HasLimit()) {
        Log::Warning(MISSING_COST_LIMIT, name);
        return 0;
    }
    // Run by run of tiers that share a price; inside a run the price grows with each craft, so the most that can be
    // paid is searched for.
    const int first = Counter() + 1;
    if (first > maxTiers)
        return 0;
    const auto runs = TierRuns(tierCosts, first, maxTiers);
    // The full price of the runs already counted. Each check covers this sum plus the candidate
    // crafts, because what earlier runs spend is no longer there for later ones.
    Costs paid;
    int payable = 0;
    const auto priceWith = [&paid](const Costs& list, int tiers) {
        Costs price = paid;
        AppendScaled(price, list, tiers);
        return CostHelper::CombineResourceCosts(price);
    };
    // Without a price for the next tier there are no runs, and the result stays 0.
    for (const auto& [list, tiers] : runs ? *runs : std::vector<std::pair<const Costs*, int>>{}) {
        int low = 0, high = tiers;
        while (low < high) {
            // `low` crafts are known to be payable and more than `high` are ruled out. The middle
            // is rounded up so that each step narrows the range: with low 3 and high 4 it is 4,
            // whereas rounding down would test 3 again without end.
            const int mid = low + (high - low + 1) / 2;
            if (CostHelper::CheckCosts(priceWith(*list, mid), 1))
                low = mid;
            else
                high = mid - 1;
        }
        payable += low;
        // Tiers are crafted in order, so a run that cannot be paid in full puts all later runs out
        // of reach.
        if (low < tiers)
            break;
        paid = priceWith(*list, tiers);
    }
    return payable;
}

std::optional<std::vector<std::shared_ptr<IEffect>>>
CraftingRecipeConfig::GetAbilityEffectsForUIDisplay(int count) const {
    if (count < 0)
        return std::nullopt;
    // Added as `long long`, since a large `count` plus the counter could overflow an int. With
    // counter 8, `count` 5 and `maxTiers` 10, the total stops at 10.
    const int crafts = static_cast<int>(std::min<long long>(static_cast<long long>(count) + Counter(), maxTiers));
    EffectList effects;
    // Zero-strength copies first, so that the total starts from nothing even before any craft.
    if (const Rewards* firstTier = GetRewards(1))
        AppendAbilityEffects(effects, *firstTier, 0);
    if (crafts >= 1) {
        if (!useTierRewards) {
            if (const Rewards* fixed = GetRewards(1))
                AppendAbilityEffects(effects, *fixed, crafts);
        } else if (HasLimit()) {
            // A tier below the first key grants nothing, and adds nothing here.
            const int from = tierRewards.empty() ? crafts + 1 : std::max(1, tierRewards.begin()->first);
            // Starting from the first key matters because `TierRuns` gives nothing at all for a
            // range that begins below it. With a first key of 3 and 7 crafts, tiers 3 to 7 are
            // added. Without any keys `from` lies above `crafts`, and the range is empty.
            if (const auto runs = TierRuns(tierRewards, from, crafts))
                for (const auto& [list, tiers] : *runs)
                    AppendAbilityEffects(effects, *list, tiers);
        }
    }
    return EffectUtil::CombineEffects(effects);
}

std::shared_ptr<IEffect> CraftingRecipeConfig::SetEffectToZero(const std::shared_ptr<IEffect>& effect) {
    if (!effect)
        return nullptr;
    // Works on a clone, so the ability's configured effect keeps its strength.
    std::shared_ptr<IEffect> copy = effect->Clone();
    // The same three effect types as in `ScaledEffect`; a new type with a strength of its own
    // needs a branch in both places, as other types pass through as plain copies.
    if (auto* multiply = dynamic_cast<MultiplyTraitEffect*>(copy.get()))
        multiply->multiple = 0;
    else if (auto* combo = dynamic_cast<MultiplyComboTraitEffect*>(copy.get()))
        combo->multiple = 0;
    else if (auto* additive = dynamic_cast<AdditiveTraitEffect*>(copy.get()))
        additive->amount = 0;
    return copy;
}
