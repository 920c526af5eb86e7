/*
 * Fills a pack by rolling rules until their counted amounts reach `packSize`, adds one roll of
 * each extra rule, and can build a preview without rolling. Grant goes through
 * RollForDerivedRewards, which joins RollForPack and RollForExtraRewards. Both rule lists are
 * built on first use and kept, while the preview reads the rule configurations directly, so
 * changes made to these after that show in the preview alone.
 */
#include "rewards/packs/LootPackRuleReward.h"

#include "content/assets/SpriteManager.h"
#include "engine/reflect/Describe.h"
#include "rewards/ResourceRangeReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardAmounts.h"
#include "rewards/RewardHelper.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/loot/LootManager.h"
#include "state/resources/ResourceManager.h"

DESCRIBE(LootPackRuleReward, LootTableRuleReward, packSize, extraRuleConfigs);
DESCRIBE_RANGE(LootPackRuleReward, packSize, -DBL_MAX, RewardAmounts::MOST_DRAWS);

bool LootPackRuleReward::Grant(const Application&, Outcome& outcome) const {
    return Report(outcome, RollForDerivedRewards(GetPrestigeLevel(), true));
}

Sprite LootPackRuleReward::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite("LootTableIcon_", className());
}

Rewards LootPackRuleReward::RollForDerivedRewards(int prestigeLevel, bool apply) const {
    // The pack is rolled before the extra rules, although its rewards are listed after theirs.
    const Rewards pack = RollForPack(prestigeLevel, apply);
    Rewards rewards = RollForExtraRewards(prestigeLevel, apply);
    RewardHelper::Append(rewards, pack);
    return rewards;
}

Rewards LootPackRuleReward::RollForPack(int prestigeLevel, bool apply) const {
    Rewards rewards;
    double granted = 0;
    // The first pass starts whatever the settings, so even a `packSize` of 0 rolls the first rule
    // before the check inside the loop ends it.
    for (int passes = 0; passes == 0 || CanKeepRollingPack(granted, passes); ++passes) {
        const size_t countBefore = rewards.size();
        for (const auto& rule : GetRewardRules()) {
            // A rule is told only what is still open: with a `packSize` of 5 and 2 granted, the
            // next rule gets 3.
            for (const auto& reward :
                 LootManager::instance().RollForLootTableRulePack(*rule, prestigeLevel, apply, packSize - granted)) {
                // The rule decides what a reward counts for, so `granted` need not equal the
                // number of rewards.
                granted += rule->GetRewardNameAndAmount(*reward).amount;
                rewards.push_back(reward);
            }
            // Checked after each rule, so a full pack stops in mid-pass and the later rules are
            // not rolled.
            if (!CanKeepRollingPack(granted, passes))
                return rewards;
        }
        // Rules that had nothing to give have nothing in the next pass either.
        if (rewards.size() == countBefore)
            break;
    }
    return rewards;
}

Rewards LootPackRuleReward::RollForExtraRewards(int prestigeLevel, bool apply) const {
    Rewards rewards;
    for (const auto& rule : GetExtraRewardRules())
        RewardHelper::Append(rewards, LootManager::instance().RollForLootTableRule(*rule, prestigeLevel, apply));
    return rewards;
}

namespace {

// By name, since the rule of the workers' resource belongs to the workers, which come later.
bool IsWorkerResourceRule(const BaseRewardRuleConfig& config) {
    const TypeInfo* rule = TypeInfo::Find("WorkerResourceRuleConfig");
    return rule && config.typeInfo().DerivesFrom(*rule);
}

} // namespace

const LootTableRules& LootPackRuleReward::GetExtraRewardRules() const {
    if (!m_extraRewardRules)
        m_extraRewardRules = BuildRules(extraRuleConfigs);
    return *m_extraRewardRules;
}

Rewards LootPackRuleReward::GetPackDisplayRewards() const {
    double least = 0;
    double most = 0;
    for (const RewardRuleConfigs* configs : {&ruleConfigs, &extraRuleConfigs}) {
        for (const auto& config : *configs) {
            if (!config || !IsWorkerResourceRule(*config))
                continue;
            // A least below 1 counts as 0, and a most of DBL_MAX adds nothing: rules of 2 to 4 and
            // 0.5 to 3 give 2 to 7 together.
            least += config->minRewardAmount >= 1 ? config->minRewardAmount : 0;
            most += config->maxRewardAmount < DBL_MAX ? config->maxRewardAmount : 0;
        }
    }
    Rewards rewards;
    // Without a most above the least, only the least is shown; with a least below 1 the resource
    // is left out.
    if (least >= 1 && least < most)
        rewards.push_back(std::make_shared<ResourceRangeReward>(ResourceName::WORKERS, least, most));
    else if (least >= 1)
        rewards.push_back(std::make_shared<ResourceReward>(ResourceName::WORKERS, least));
    // The smaller of the two is the count shown: a `packSize` of 5 with a `maxRolls` of 3 shows 3
    // cards.
    if (const double count = std::min<double>(packSize, maxRolls); count > 0) {
        auto cards = std::make_shared<ResourceRangeReward>(WORKER_CARD_RESOURCE, count, count);
        cards->localizationKey = "RewardMinAmount";
        rewards.push_back(std::move(cards));
    }
    return rewards;
}
