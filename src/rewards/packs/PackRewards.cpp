#include "rewards/packs/PackRewards.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "rewards/ResourceRangeReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardAmounts.h"
#include "rewards/RewardHelper.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/loot/LootManager.h"
#include "state/resources/ResourceManager.h"

DESCRIBE(PackRollRewardConfig, void, rolls, reward, isFeatured, localizationKey);
DESCRIBE(PackRewards, BaseIndeterminateReward, packSize, resourceTracked, combine, sort, guaranteedRewardRolls,
         extraReward, extraRewardsLootTableName, localizationReplacements, rarity, gameMode);
// Rolls and the size are drawn one by one; a roll below 1 and a size of 0 or below draw nothing.
DESCRIBE_RANGE(PackRollRewardConfig, rolls, INT_MIN, RewardAmounts::MOST_DRAWS);
DESCRIBE_RANGE(PackRewards, packSize, -DBL_MAX, RewardAmounts::MOST_DRAWS);

bool PackRewards::Grant(const Application& application, Outcome& outcome) const {
    Rewards granted;
    for (const auto& reward : GetGuaranteedRolls())
        RewardHelper::Append(granted, reward->Apply().GetAppliedRewards());
    const double remaining = packSize - GetAmountToUpdatePackSizeBy(granted);
    if (extraReward)
        RewardHelper::Append(granted, extraReward->Apply(application.count).GetAppliedRewards());
    if (!extraRewardsLootTableName.empty())
        RewardHelper::Append(granted, Fill(remaining));
    return Report(outcome, RewardHelper::CombineRewards(granted, true));
}

Rewards PackRewards::GetGuaranteedRolls() const {
    Rewards rewards;
    for (const auto& roll : guaranteedRewardRolls)
        if (roll && roll->reward && roll->rolls > 0)
            rewards.insert(rewards.end(), roll->rolls, roll->reward);
    return rewards;
}

Rewards PackRewards::Fill(double remaining) const {
    const LootManager& loot = LootManager::instance();
    const auto table = loot.GetLootTableConfig(extraRewardsLootTableName);
    Rewards granted;
    // A roll that tracks nothing still counts 1, so a pack that gives fills within its size, which is at most the
    // number of draws. One whose rolls track less than 1 apiece could take for ever, and stops at that number.
    for (int rolls = 0; remaining > 0 && rolls < RewardAmounts::MOST_DRAWS; ++rolls) {
        const auto rolled = loot.RollForGrant(extraRewardsLootTableName, true);
        if (!rolled && (!table || table->GetTotalOdds(0) <= 0))
            break;
        const Rewards outcome = rolled ? rolled->GetAppliedRewards() : Rewards();
        RewardHelper::Append(granted, outcome);
        const double tracked = GetAmountToUpdatePackSizeBy(outcome);
        remaining -= tracked > 0 ? tracked : 1;
    }
    return granted;
}

double PackRewards::GetAmountToUpdatePackSizeBy(const Rewards& granted) const {
    double amount = 0;
    for (const auto& reward : granted)
        if (reward && !resourceTracked.empty())
            amount += GetGrantedAmount(*reward);
    return amount;
}

double PackRewards::GetGrantedAmount(const IReward& reward) const {
    if (resourceTracked == WORKER_CARD_RESOURCE) {
        if (const auto* cards = reward.As<WorkerCardReward>())
            return cards->count;
        Log::Warning("Cannot check reward granted; workerReward is not set");
    } else if (resourceTracked == ResourceName::POINTS || resourceTracked == ResourceName::WORKERS) {
        if (const auto* resource = reward.As<ResourceReward>())
            return resource->amount;
        Log::Warning("Cannot check reward granted; resourceReward is not set");
    } else {
        Log::Warning("Cannot check reward granted; {} is not supported", resourceTracked);
    }
    return 0;
}

Sprite PackRewards::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSpriteForCurrentGameMode("PackRollReward_", localizationKey);
}

std::string PackRewards::LocalizeAmount(int applicationCount) const {
    return "x" + StringUtil::FormatInt(applicationCount);
}

std::string PackRewards::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText("RewardName_", localizationKey, localizationReplacements);
}

StringMap<std::string> PackRewards::GetLocalizationReplacements(int) const {
    StringMap<std::string> replacements;
    for (const auto& [placeholder, key] : localizationReplacements)
        replacements[placeholder] = LocalizationManager::instance().GetText(key);
    return replacements;
}

std::string PackRewards::Summarize() const {
    return className() + "_" + localizationKey;
}

std::string PackRewards::GetIdentifier() const {
    return fmt::format("{}_{}", className(), rarity);
}

Rewards PackRewards::GetPackGuaranteedRewardDatas() const {
    return RewardHelper::CombineRewards(GetGuaranteedRolls());
}

Rewards PackRewards::GetPackExtraRewardDatas() const {
    Rewards rewards;
    if (!extraRewardsLootTableName.empty())
        rewards = RewardHelper::GetRewardsFromLootTable(
            LootManager::instance().GetLootTableConfig(extraRewardsLootTableName));
    if (extraReward)
        rewards.push_back(extraReward);
    return rewards;
}

std::shared_ptr<ResourceRangeReward> PackRewards::GetWorkerCardResourceData() const {
    return packSize > 0 ? std::make_shared<ResourceRangeReward>(WORKER_CARD_RESOURCE, packSize, packSize) : nullptr;
}

namespace {

GameMode ModeOf(const IReward& reward) {
    if (const auto* resource = reward.As<ResourceReward>())
        return resource->gameMode;
    const auto* range = reward.As<ResourceRangeReward>();
    return range ? range->gameMode : GameMode::None;
}

/// Each resource once, where the pack surely gives some and its rolls may give more, or several rolls may give it:
/// at least what is sure (or the least roll), at most all of it.
Rewards EachResourceOnce(const Rewards& sure, const Rewards& rolled) {
    struct Entry {
        std::shared_ptr<IReward> first;
        double sure = 0, least = 0, most = 0;
        int count = 0;
    };
    std::vector<std::pair<std::string, Entry>> entries;
    const auto add = [&entries](const std::shared_ptr<IReward>& reward, bool isSure) {
        const auto* resource = reward ? reward->As<IResourceReward>() : nullptr;
        if (!resource)
            return;
        auto at = std::ranges::find(entries, resource->GetResourceName(), &std::pair<std::string, Entry>::first);
        if (at == entries.end())
            at = entries.insert(entries.end(), {resource->GetResourceName(), Entry{reward, 0, resource->MinAmount()}});
        Entry& entry = at->second;
        entry.sure += isSure ? resource->MinAmount() : 0;
        entry.least = std::min(entry.least, resource->MinAmount());
        entry.most += resource->MaxAmount();
        ++entry.count;
    };
    for (const auto& reward : sure)
        add(reward, true);
    for (const auto& reward : rolled)
        add(reward, false);
    Rewards rewards;
    for (const auto& [name, entry] : entries) {
        if (entry.count == 1) {
            rewards.push_back(entry.first);
            continue;
        }
        const double least = entry.sure > 0 ? entry.sure : entry.least;
        rewards.push_back(
            std::make_shared<ResourceRangeReward>(name, least, std::max(least, entry.most), ModeOf(*entry.first)));
    }
    return rewards;
}

} // namespace

Rewards PackRewards::GetPackRewardDatas() const {
    const Rewards sure = GetPackGuaranteedRewardDatas();
    const Rewards rolled = GetPackExtraRewardDatas();
    Rewards rewards = EachResourceOnce(sure, rolled);
    // The size is counted in cards only where the pack gives cards: a basket of goods filled by rolls holds none.
    const auto givesCards = [](const Rewards& list) {
        return std::ranges::any_of(
            list, [](const auto& reward) { return reward && reward->template Is<IWorkerCardReward>(); });
    };
    if (resourceTracked == WORKER_CARD_RESOURCE || givesCards(sure) || givesCards(rolled))
        if (auto cards = GetWorkerCardResourceData())
            rewards.push_back(std::move(cards));
    return rewards;
}
