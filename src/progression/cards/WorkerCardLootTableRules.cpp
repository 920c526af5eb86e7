/*
 * Turns the workers that automation asks for at each prestige level into weighted card loot. The
 * main rule first works out a need per worker, adds workers of nearby levels, then gives each one
 * odds and a loot whose size is held between the smallest and largest reward. The milestone rule
 * changes only those two bounds through virtual methods, and the prestige rule skips needs and
 * lists workers directly. The sign of a need carries meaning all the way through: positive is a
 * number of cards, 0 is a padding worker and `NO_NEED` is one already covered by an earlier level.
 */
#include "progression/cards/WorkerCardLootTableRules.h"

#include "engine/reflect/Describe.h"
#include "framework/util/ConvertUtil.h"
#include "progression/cards/AutomationNeeds.h"
#include "progression/cards/WorkerCardLoots.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/WorkerCardReward.h"

DESCRIBE(WorkerCardsRuleConfig, BaseRewardRuleConfig, prestigeLevelPadding, prestigeLevelPaddingOddsMultiplier,
         allowUpcomingPresigeLevels);
// The levels around the player's are walked one by one, and are counted from the player's level, which overflows
// far beyond any board. Below 0 the padding holds no level.
constexpr int MOST_LEVEL_PADDING = 1'000'000;
DESCRIBE_RANGE(WorkerCardsRuleConfig, prestigeLevelPadding, -MOST_LEVEL_PADDING, MOST_LEVEL_PADDING);
DESCRIBE(WorkerCardsPrestigeMilestoneRewardRuleConfig, WorkerCardsRuleConfig, minDivider, maxDivider);
DESCRIBE(WorkerOnPrestigeRewardRuleConfig, BaseRewardRuleConfig);

namespace {

/// An amount without a bound is the largest double, which is no fault to warn of.
int ToCards(double amount) {
    return ConvertUtil::ToInt32(amount, true);
}

// The smallest amount wins when the bounds cross: 5 and 3 give a fixed 5. Equal bounds also need
// the fixed loot, since a range reward requires a larger maximum.
std::shared_ptr<ILoot> MakeLoot(const std::string& workerName, int least, int most) {
    if (least < most)
        return std::make_shared<WorkerCardRangeLoot>(workerName, least, most);
    return std::make_shared<WorkerCardLoot>(workerName, least);
}

// A divider of 0 or less switches the division off, and an amount not above the divider stays
// whole: with a divider of 4, 10 becomes 2.5 but 3 stays 3.
double DivideIfLarger(double amount, double divider) {
    return divider > 0 && amount > divider ? amount / divider : amount;
}

} // namespace

std::shared_ptr<ILootTableRule> WorkerCardsRuleConfig::BuildRewardRule() const {
    return std::make_shared<WorkerCardsLootTableRule>(*this);
}

std::shared_ptr<ILootTableRule> WorkerCardsPrestigeMilestoneRewardRuleConfig::BuildRewardRule() const {
    return std::make_shared<WorkerCardsPrestigeMilestonRewardRule>(*this);
}

std::shared_ptr<ILootTableRule> WorkerOnPrestigeRewardRuleConfig::BuildRewardRule() const {
    return std::make_shared<WorkerOnPrestigeLootTableRule>(*this);
}

// Only a reward with a fixed count is recognized; any other gives a default `NameAndAmount`.
ILootTableRule::NameAndAmount BaseWorkerCardLootTableRule::GetRewardNameAndAmount(const IReward& reward) const {
    const auto* cards = reward.As<WorkerCardReward>();
    return cards ? NameAndAmount{cards->workerName, static_cast<double>(cards->count)} : NameAndAmount();
}

// Asks the virtual minimum, so the milestone rule's divided amount is used here as well, then
// limits it by the pack's cap.
int BaseWorkerCardLootTableRule::GetSmallestLoot(const std::string& workerName, int prestigeLevel,
                                                 double packRewardCap) const {
    return ToCards(Capped(GetMinRewardAmount(workerName, prestigeLevel), packRewardCap));
}

WorkerCardsLootTableRule::WorkerCardsLootTableRule(const WorkerCardsRuleConfig& config)
    : BaseWorkerCardLootTableRule(config), m_prestigeLevelPadding(config.prestigeLevelPadding),
      m_allowUpcomingPresigeLevels(config.allowUpcomingPresigeLevels) {}

StringMap<int> WorkerCardsLootTableRule::GetCardsForAutomationByWorker(int prestigeLevel) {
    StringMap<int> cardsByWorker;
    for (const auto& [worker, level] : AutomationNeeds::GetWorkerLevels(prestigeLevel)) {
        // The first usable entry of a worker stands. Entries without a positive card total are
        // left out, and neither warning stops the others from being read.
        if (cardsByWorker.contains(worker))
            Log::Warning("Failed to get cards needed for worker {} duplicated entry", worker);
        else if (const int cards = WorkerManager::instance().GetCumulativeCardsForLevel(level); cards > 0)
            cardsByWorker[worker] = cards;
        else
            Log::Warning(
                "Cannot record cards needed for automation level; cards need are less or equal to 0 for {} level {}",
                worker, level);
    }
    return cardsByWorker;
}

WorkerCardsLootTableRule::Needs WorkerCardsLootTableRule::GetRewardCountsToGrantByWorker(int prestigeLevel) {
    Needs needs;
    for (const auto& [worker, cards] : GetCardsForAutomationByWorker(prestigeLevel)) {
        const int previousLevel = AutomationNeeds::GetPreviousWorkerLevel(worker, prestigeLevel);
        // Both totals are cumulative, so their difference is what this level adds: 50 cards now
        // and 30 before leave a need of 20. Without an earlier level the whole 50 is needed.
        const int previous =
            previousLevel > 0 ? WorkerManager::instance().GetCumulativeCardsForLevel(previousLevel) : 0;
        // Must differ from 0, which later code reads as a padding worker and offers the minimum.
        needs[worker] = previous < cards ? cards - previous : NO_NEED;
    }
    if (needs.empty())
        Log::Warning("Failed to calculate delta cards needed since last automation level; cardsForLevel is not set");
    return needs;
}

WorkerCardsLootTableRule::Needs
WorkerCardsLootTableRule::GetRewardCountsToGrantByWorkerWithinPrestigeLevelPadding(int prestigeLevel) const {
    Needs needs = GetRewardCountsToGrantByWorker(prestigeLevel);
    // Added in 64 bits, as the sum of level and padding could pass the int range.
    const int64_t reach = int64_t{prestigeLevel} + (m_allowUpcomingPresigeLevels ? m_prestigeLevelPadding : 0);
    const int64_t last = std::min<int64_t>(reach, PrestigeManager::instance().GetMaxLevels());
    // At level 5 with a padding of 2 this visits 3 and 4, and also 6 and 7 when coming levels are
    // allowed and exist. The walk starts no lower than level 1.
    for (int level = std::max(1, prestigeLevel - m_prestigeLevelPadding); level <= last; ++level)
        if (level != prestigeLevel)
            for (const auto& [worker, workerLevel] : AutomationNeeds::GetWorkerLevels(level))
                needs.try_emplace(worker, 0);
    return needs;
}

// A worker weighs what all the others need, so the one who needs least is the likeliest. One without a need counts as
// the neediest.
float WorkerCardsLootTableRule::GetLootTableRuleOddsValue(int need, const Needs& needs) const {
    // Starting from the minimum gives workers a share even when nobody has a positive need.
    int largest = ToCards(minRewardAmount);
    for (const auto& [worker, cards] : needs)
        largest = cards > 0 ? std::max(largest, cards) : largest;
    const auto shareOf = [&](int cards) { return cards > 0 ? cards : largest; };
    int64_t total = 0;
    for (const auto& [worker, cards] : needs)
        total += shareOf(cards);
    // Needs of 10, 30 and 0, with a minimum below 30, count as 10, 30 and 30, a total of 70, so
    // the odds are 60, 40 and 40. A lone worker gets 0.
    return static_cast<float>(total - shareOf(need));
}

// All or nothing: with a need of 20, 15 granted cards still return 20 and 20 return 0. `NO_NEED`
// is negative, so no granted amount of 0 or more lies below it and the worker gets no loot.
int WorkerCardsLootTableRule::GetMaxLootRewardAmount(const std::string& workerName, int need, int prestigeLevel) const {
    const int amount = need == 0 ? ToCards(GetMinRewardAmount(workerName, prestigeLevel)) : need;
    return ToCards(GetGrantedAmount(workerName)) < amount ? amount : 0;
}

std::shared_ptr<ILoot> WorkerCardsLootTableRule::GetLootForRewardName(const std::string& workerName, int need,
                                                                      double packRewardCap, int prestigeLevel) const {
    int most = GetMaxLootRewardAmount(workerName, need, prestigeLevel);
    if (most < 1)
        return nullptr;
    // A bound under 1 is not applied, which leaves the need as the limit. Otherwise a need of 20
    // with bounds of 2 and 8 gives a range of 2 to 8.
    if (const double bound = Capped(GetMaxRewardAmount(workerName, prestigeLevel), packRewardCap); bound >= 1)
        most = std::min(most, ToCards(bound));
    return MakeLoot(workerName, GetSmallestLoot(workerName, prestigeLevel, packRewardCap), most);
}

LootOdds WorkerCardsLootTableRule::BuildLootOddsConfigs(int prestigeLevel, double packRewardCap) const {
    const Needs needs = GetRewardCountsToGrantByWorkerWithinPrestigeLevelPadding(prestigeLevel);
    LootOdds entries;
    for (const auto& [worker, need] : needs) {
        const float odds = GetLootTableRuleOddsValue(need, needs);
        // Workers without loot are dropped, so the result may be empty once all needs are met.
        // Their needs still count in the odds of the rest.
        if (auto loot = CheckOdds(odds) ? GetLootForRewardName(worker, need, packRewardCap, prestigeLevel) : nullptr)
            entries.push_back(std::make_shared<LootOddsConfig>(odds, std::move(loot)));
    }
    return entries;
}

// Lists every worker, including those with `NO_NEED` or already granted in full, at equal odds and
// with the smallest loot.
LootOdds WorkerCardsLootTableRule::GetFallbackLootOdds(int prestigeLevel, double packRewardCap) const {
    LootOdds entries;
    for (const auto& [worker, need] : GetRewardCountsToGrantByWorkerWithinPrestigeLevelPadding(prestigeLevel)) {
        const int count = GetSmallestLoot(worker, prestigeLevel, packRewardCap);
        entries.push_back(std::make_shared<LootOddsConfig>(fallbackOdds, MakeLoot(worker, count, count)));
    }
    return entries;
}

StringMap<double> WorkerCardsLootTableRule::GetCurrentMaxPossibleRewards() const {
    const int prestigeLevel = PrestigeManager::instance().GetTotalPrestigeLevel();
    StringMap<double> amounts;
    // Padding workers and those with `NO_NEED` have no positive need, so the minimum stands in for
    // it. Cards already granted are not subtracted.
    for (const auto& [worker, need] : GetRewardCountsToGrantByWorkerWithinPrestigeLevelPadding(prestigeLevel))
        amounts[worker] = need > 0 ? need : GetMinRewardAmount(worker, prestigeLevel);
    return amounts;
}

WorkerCardsPrestigeMilestonRewardRule::WorkerCardsPrestigeMilestonRewardRule(
    const WorkerCardsPrestigeMilestoneRewardRuleConfig& config)
    : WorkerCardsLootTableRule(config), m_minDivider(config.minDivider), m_maxDivider(config.maxDivider) {}

// Derived from the largest loot, so `GetMaxRewardAmount` must not call back into this method. A
// need of 40 with a `maxDivider` of 4 gives at most 10, and a `minDivider` of 5 then gives at
// least 2, if the configured limits allow both.
double WorkerCardsPrestigeMilestonRewardRule::GetMinRewardAmount(const std::string& workerName,
                                                                 int prestigeLevel) const {
    return std::max(minRewardAmount, DivideIfLarger(GetMaxRewardAmount(workerName, prestigeLevel), m_minDivider));
}

double WorkerCardsPrestigeMilestonRewardRule::GetMaxRewardAmount(const std::string& workerName,
                                                                 int prestigeLevel) const {
    // The needs are worked out again at each call, and the table asks for each worker, so a wide
    // padding multiplies the work.
    const Needs needs = GetRewardCountsToGrantByWorkerWithinPrestigeLevelPadding(prestigeLevel);
    return needs.empty() ? maxRewardAmount
                         : std::min(maxRewardAmount, DivideIfLarger(ValueOr(needs, workerName), m_maxDivider));
}

LootOdds WorkerOnPrestigeLootTableRule::BuildLootOddsConfigs(int prestigeLevel, double packRewardCap) const {
    // One pair of bounds serves all workers, so the smallest loot is asked for without a name.
    const int least = GetSmallestLoot({}, prestigeLevel, packRewardCap);
    const int most = ToCards(Capped(maxRewardAmount, packRewardCap));
    OrderedSet<std::string> met;
    LootOdds entries;
    for (int level = 1; level <= prestigeLevel; ++level)
        for (const auto& [worker, workerLevel] : AutomationNeeds::GetWorkerLevels(level))
            if (met.insert(worker).second)
                entries.push_back(std::make_shared<LootOddsConfig>(fallbackOdds, MakeLoot(worker, least, most)));
    return entries;
}
