/*
 * Looks up configured rewards, applies them, and turns the resulting grants into lists to show,
 * sum up or describe. Applying yields grants, whose nested outcomes are flattened into plain
 * rewards; those, or the grants themselves, can then be merged by key and sorted. One set of
 * templates does the merging and sorting for both kinds of list. The functions keep no state of
 * their own, but the lists share their reward objects through shared pointers, so a reward reached
 * from a result may also be one held by the configuration.
 */
#include "rewards/RewardHelper.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/util/ColorUtil.h"
#include "framework/util/StringUtil.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/BaseIndeterminateReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardInterfaces.h"
#include "rewards/RewardsConfig.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/loot/LootTableConfig.h"

DESCRIBE(RewardsConfig, void, rarityColors, rewardSets);

namespace {

// Null rewards are skipped. `describe` is a plain function pointer, so the lambdas passed to it
// must not capture anything.
std::string JoinTexts(const Rewards& rewards, std::string (*describe)(const IReward&)) {
    const std::string separator = LocalizationManager::instance().ListSeparator();
    std::string text;
    for (const auto& reward : rewards)
        if (reward)
            text = StringUtil::AppendWithCustomSeparator(std::move(text), describe(*reward), separator);
    return text;
}

} // namespace

namespace RewardHelper {

std::shared_ptr<RewardsConfig> GetConfig() {
    ConfigManager& configs = ConfigManager::instance();
    // The event's config comes first, but only in this mode; without one, the general config below
    // is used.
    if (GameManager::CurrentMode() == GameMode::UserEvent)
        if (auto config = configs.GetEventConfig<RewardsConfig>("rewards"))
            return config;
    return configs.GetConfig<RewardsConfig>();
}

Color GetRarityColor(RewardRarity rarity) {
    const auto config = GetConfig();
    // A missing config or rarity leaves the text empty, which fails the test for '#' and so ends
    // as the clear colour. For "#ff8800", only "ff8800" is converted.
    const std::string text = config ? ValueOr(config->rarityColors, rarity) : "";
    return text.starts_with('#') ? ColorUtil::HexToColor(text.substr(1)) : Color::Clear();
}

Rewards GetRewardsFromRewardSet(const std::string& rewardSetName) {
    // An empty name means that no set was asked for, so it is not logged as a failure.
    if (rewardSetName.empty())
        return {};
    // Logs the reason and answers an empty list, so that each failure below can return in one
    // step.
    const auto refuse = [&](std::string_view reason) {
        Log::Warning("Failed to get reward set with name {}; {}", rewardSetName, reason);
        return Rewards();
    };
    const auto config = GetConfig();
    if (!config)
        return refuse(fmt::format("RewardsConfig config is not set in game mode {}", GameManager::CurrentMode()));
    if (config->rewardSets.empty())
        return refuse("rewardSets is not set");
    // The list is copied, but its pointers still lead to the configured rewards; changing one of
    // those would change the set for every later caller.
    const Rewards* rewards = Lookup(config->rewardSets, rewardSetName);
    return rewards ? *rewards : refuse("missing data");
}

// Each reward gets the same count, modifier and origin. Null ones leave no grant, so a grant's
// index can be lower than that of its reward.
RewardGrants ApplyRewards(const Rewards& rewards, int applicationCount, bool displayMessages,
                          Node* dooberOriginTransform, int modifierIndex) {
    RewardGrants grants;
    for (const auto& reward : rewards)
        if (reward)
            grants.push_back(reward->Apply(applicationCount, displayMessages, dooberOriginTransform, modifierIndex));
    return grants;
}

namespace {

/// Nested outcomes are expanded after the grants already waiting, breadth first.
Rewards ExpandGrants(std::vector<const RewardGrant*> waiting) {
    Rewards applied;
    // Goes by index because the loop adds to `waiting`, which may move its storage and would break
    // iterators. With grants A, a chest that gave B and C, then D, the result is A, D, B, C.
    for (size_t i = 0; i < waiting.size(); ++i) {
        // Refers to the grant itself and not to a slot of `waiting`, so it stays valid when the
        // vector grows.
        const RewardGrant& grant = *waiting[i];
        if (!grant.reward || grant.refused)
            continue;
        // An indeterminate reward is never listed itself. An outcome that is present but empty
        // adds nothing and is no error; only one that is absent warns.
        if (!grant.reward->Is<BaseIndeterminateReward>()) {
            applied.push_back(grant.reward);
        } else if (grant.outcome) {
            for (const RewardGrant& part : *grant.outcome)
                waiting.push_back(&part);
        } else {
            Log::Warning("Failed to get applied rewards; {} failed to set applied rewards", grant.reward->className());
        }
    }
    return applied;
}

} // namespace

// The expansion works on pointers into `grants` and their outcomes, so no grant is copied; they
// must stay unchanged until it returns.
Rewards GetAppliedRewards(const RewardGrants& grants) {
    std::vector<const RewardGrant*> waiting;
    for (const RewardGrant& grant : grants)
        waiting.push_back(&grant);
    return ExpandGrants(std::move(waiting));
}

Rewards GetAppliedRewards(const RewardGrant& grant) {
    return ExpandGrants({&grant});
}

namespace {

// These two overloads let the templates below read the reward of an entry, whether the list holds
// rewards or grants.
const std::shared_ptr<IReward>& RewardOf(const std::shared_ptr<IReward>& reward) {
    return reward;
}

const std::shared_ptr<IReward>& RewardOf(const RewardGrant& grant) {
    return grant.reward;
}

// `first` must be combinable and neither may be null; `CombineEntries` makes sure of both before
// it calls.
std::optional<std::shared_ptr<IReward>> Join(const std::shared_ptr<IReward>& first,
                                             const std::shared_ptr<IReward>& second) {
    auto combined = first->As<ICombinableReward>()->TryCombine(*second);
    return combined ? std::optional(std::move(combined)) : std::nullopt;
}

// Builds a new grant and leaves both inputs as they were. It counts as refused, or as shown, only
// when both did, so one message still to be shown keeps the joined grant open for display.
std::optional<RewardGrant> Join(const RewardGrant& first, const RewardGrant& second) {
    auto combined = Join(first.reward, second.reward);
    if (!combined)
        return std::nullopt;
    RewardGrant joined;
    joined.reward = std::move(*combined);
    joined.refused = first.refused && second.refused;
    joined.messageShown = first.messageShown && second.messageShown;
    // The outcome stays absent when neither grant has one, since `ExpandGrants` tells an absent
    // outcome from an empty one. Otherwise the parts of the first come before those of the second.
    if (first.outcome || second.outcome) {
        joined.outcome = first.outcome.value_or(RewardGrants());
        Append(*joined.outcome, second.outcome.value_or(RewardGrants()));
    }
    return joined;
}

/// The one way in which rewards, or what grants have given, are combined and sorted.
template <class Entry>
std::vector<Entry> CombineEntries(const std::vector<Entry>& entries, bool sort) {
    std::vector<Entry> result;
    std::vector<Entry> filed;
    // Maps a key to the index in `filed` of the first entry with that key. Indexes stay right when
    // `filed` grows, where pointers would not.
    StringMap<size_t> placesByKey;
    for (const Entry& entry : entries) {
        const auto& reward = RewardOf(entry);
        const auto* combinable = dynamic_cast<const ICombinableReward*>(reward.get());
        // A null reward also ends here, since the cast of a null pointer is null, and is kept as
        // it is.
        if (!combinable) {
            result.push_back(entry);
            continue;
        }
        // The current size is the index that a new entry is about to get; for a known key, the
        // stored index is left alone. Cards of one worker with counts 2 and 3 thus end as one
        // entry of 5 at the place of the first.
        const auto [place, isNew] = placesByKey.try_emplace(combinable->GetCombinableKey(), filed.size());
        if (isNew) {
            filed.push_back(entry);
        } else if (auto combined = Join(filed[place->second], entry)) {
            filed[place->second] = std::move(*combined);
        } else {
            // The entry is kept on its own so that it is not lost. The key still points to the
            // first entry, with which later ones are tried.
            Log::Warning("Failed to combine rewards even though keys were identical.");
            filed.push_back(entry);
        }
    }
    result.insert(result.end(), filed.begin(), filed.end());
    // `combine` must be false here: `Arrange` with true would come back to this function without
    // end.
    return Arrange(std::move(result), false, sort);
}

template <class Entry>
std::vector<Entry> ArrangeEntries(std::vector<Entry> entries, bool combine, bool sort) {
    if (combine)
        return CombineEntries(entries, sort);
    // `CompareTo` may answer 0 for rewards that it cannot rank, and a null ties with everything,
    // so ties do not carry over from one pair to the next. That breaks the ordering that
    // `std::sort` demands, so it cannot simply take the place of this sort.
    if (sort)
        InsertionSort(entries, [](const Entry& a, const Entry& b) {
            return RewardOf(a) && RewardOf(b) && RewardOf(a)->CompareTo(*RewardOf(b)) < 0;
        });
    return entries;
}

} // namespace

Rewards CombineRewards(const Rewards& rewards, bool sort) {
    return CombineEntries(rewards, sort);
}

RewardGrants CombineRewards(const RewardGrants& grants, bool sort) {
    return CombineEntries(grants, sort);
}

Rewards Arrange(Rewards rewards, bool combine, bool sort) {
    return ArrangeEntries(std::move(rewards), combine, sort);
}

RewardGrants Arrange(RewardGrants grants, bool combine, bool sort) {
    return ArrangeEntries(std::move(grants), combine, sort);
}

// `more` must be a different list, since a vector may not insert a range of its own elements.
void Append(Rewards& rewards, const Rewards& more) {
    rewards.insert(rewards.end(), more.begin(), more.end());
}

void Append(RewardGrants& grants, const RewardGrants& more) {
    grants.insert(grants.end(), more.begin(), more.end());
}

int GetRewardLimits(const Rewards& rewards) {
    int limit = INT_MAX;
    for (const auto& limited : AllOfType<ILimitedReward>(rewards))
        limit = std::min(limit, limited->GetLimit());
    return limit;
}

// True when no reward has a limit. Each limit is checked on its own, without adding up rewards
// that draw on the same one.
bool WithinRewardLimits(const Rewards& rewards, int applicationCount) {
    return std::ranges::all_of(AllOfType<ILimitedReward>(rewards),
                               [&](const auto& limited) { return limited->IsWithinLimit(applicationCount); });
}

std::string LocalizeRewards(const Rewards& rewards) {
    return JoinTexts(rewards, [](const IReward& reward) { return reward.Localize(); });
}

std::string SummarizeRewards(const Rewards& rewards) {
    return JoinTexts(rewards, [](const IReward& reward) { return reward.Summarize(); });
}

// Asks the grant and not its reward, so that the text can tell what this application gave.
std::string SummarizeRewards(const RewardGrants& grants) {
    const std::string separator = LocalizationManager::instance().ListSeparator();
    std::string text;
    for (const RewardGrant& grant : grants)
        if (grant.reward)
            text = StringUtil::AppendWithCustomSeparator(std::move(text), grant.Summarize(), separator);
    return text;
}

// Answers the first match and not a sum; an empty name matches nothing.
std::shared_ptr<ResourceReward> GetResourceReward(const Rewards& rewards, const std::string& resourceName) {
    for (const auto& reward : AllOfType<ResourceReward>(rewards))
        if (!resourceName.empty() && reward->resourceName == resourceName)
            return reward;
    return nullptr;
}

// Amounts of 5 and 7 of one resource give 12. Zero and negative amounts are skipped, so they
// neither create an entry nor lower a sum.
StringMap<double> GetResourceRewardAmounts(const Rewards& rewards) {
    StringMap<double> amounts;
    for (const auto& reward : AllOfType<ResourceReward>(rewards))
        if (!reward->resourceName.empty() && reward->amount > 0)
            amounts[reward->resourceName] += reward->amount;
    return amounts;
}

std::string GetWorkerNameFromReward(const std::shared_ptr<IReward>& reward) {
    const auto* cards = dynamic_cast<const IWorkerCardReward*>(reward.get());
    return cards ? cards->GetWorkerName() : "";
}

// A reward that names no worker, null included, counts as `None`, so asking for that rarity finds
// it.
bool HasWorkerRewardWithRarity(const Rewards& rewards, WorkerRarity rarity) {
    return std::ranges::any_of(rewards, [&](const auto& reward) {
        const std::string name = GetWorkerNameFromReward(reward);
        return rarity == (name.empty() ? WorkerRarity::None : WorkerManager::instance().GetWorkerRarity(name));
    });
}

// Goes by class and not by `IWorkerCardReward`, so a reward that only implements the interface
// does not count.
bool HoldsWorkerCards(const Rewards& rewards) {
    return std::ranges::any_of(rewards, [](const std::shared_ptr<IReward>& reward) {
        return reward && reward->typeInfo().DerivesFrom(TypeOf<WorkerCardReward>());
    });
}

// Entries that are null, have no loot or yield no reward are left out, so indexes need not match
// those of `lootOdds`.
Rewards GetRewardsFromLootTable(const std::shared_ptr<LootTableConfig>& lootTableConfig) {
    Rewards rewards;
    if (lootTableConfig)
        for (const auto& entry : lootTableConfig->lootOdds)
            if (auto reward = entry && entry->loot ? entry->loot->GetReward() : nullptr)
                rewards.push_back(std::move(reward));
    return rewards;
}

} // namespace RewardHelper
