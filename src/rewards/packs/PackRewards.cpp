#include "rewards/packs/PackRewards.h"

#include <algorithm>
#include <cmath>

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

/// What a pack surely gives of one thing, and what each of its draws may add.
struct Share {
    std::shared_ptr<IReward> first;
    double sureLeast = 0, sureMost = 0, drawMost = 0;
    bool sure = false, drawn = false, several = false;

    void Add(const std::shared_ptr<IReward>& reward, double least, double most, bool isSure) {
        several = several || first;
        if (!first)
            first = reward;
        if (isSure) {
            sure = true;
            sureLeast += least;
            sureMost += most;
        } else {
            drawn = true;
            drawMost = std::max(drawMost, most);
        }
    }

    /// At least what is sure, "+" where the draws may give more; only what the draws may give where nothing is sure,
    /// since a pack may then hold none of it.
    std::shared_ptr<IReward> Shown(const std::string& name, int draws, GameMode mode) const {
        if (sure && !drawn && !several)
            return first;
        const double most = sureMost + (drawn ? draws * drawMost : 0);
        if (sure && most <= sureLeast)
            return std::make_shared<ResourceReward>(name, sureLeast, mode);
        auto shown = std::make_shared<ResourceRangeReward>(name, sure ? sureLeast : 0, most, mode);
        if (!sure)
            shown->locAmountKey = "RewardMaxAmount";
        return shown;
    }
};

} // namespace

Rewards PackRewards::GetPackRewardDatas() const {
    // The extra reward is given with every pack; the table's entries only as its draws fall, one entry a draw.
    Rewards sure = GetPackGuaranteedRewardDatas();
    if (extraReward)
        sure.push_back(extraReward);
    const Rewards drawn = extraRewardsLootTableName.empty()
                              ? Rewards()
                              : RewardHelper::GetRewardsFromLootTable(
                                    LootManager::instance().GetLootTableConfig(extraRewardsLootTableName));
    // A draw takes what it counts off the size, and one where it counts nothing: a pack draws at most its size.
    const int draws =
        drawn.empty() ? 0 : static_cast<int>(std::clamp(std::ceil(packSize), 0.0, 1.0 * RewardAmounts::MOST_DRAWS));
    std::vector<std::pair<std::string, Share>> shares;
    Share cards;
    const auto add = [&shares, &cards](const std::shared_ptr<IReward>& reward, bool isSure) {
        if (const auto* card = reward ? reward->As<IWorkerCardReward>() : nullptr)
            return cards.Add(reward, card->MinAmount(), card->MaxAmount(), isSure);
        const auto* resource = reward ? reward->As<IResourceReward>() : nullptr;
        if (!resource)
            return;
        auto at = std::ranges::find(shares, resource->GetResourceName(), &std::pair<std::string, Share>::first);
        if (at == shares.end())
            at = shares.insert(shares.end(), {resource->GetResourceName(), Share{}});
        at->second.Add(reward, resource->MinAmount(), resource->MaxAmount(), isSure);
    };
    for (const auto& reward : sure)
        add(reward, true);
    for (const auto& reward : drawn)
        add(reward, false);
    Rewards rewards;
    for (const auto& [name, share] : shares)
        rewards.push_back(share.Shown(name, draws, ModeOf(*share.first)));
    // A size counted in cards gives at least that many. Any other size counts draws, and the cards are then those the
    // pack gives and those its draws may add; a basket of goods holds none.
    if (resourceTracked == WORKER_CARD_RESOURCE) {
        if (auto size = GetWorkerCardResourceData())
            rewards.push_back(std::move(size));
    } else if (cards.first && packSize > 0) {
        Share counted = cards;
        counted.several = true;
        rewards.push_back(counted.Shown(WORKER_CARD_RESOURCE, draws, GameMode::None));
    }
    return rewards;
}
