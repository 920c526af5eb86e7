/*
 * Describes the offer configs for reflection and works out what they show and swap. A range-set
 * video offer turns the player's prestige level into a video name. A trade offer builds its cost
 * and reward on demand, and the base class derives names, amounts, icons and views from them
 * through virtual calls. The worker-card trade supplies both objects and overrides the texts and
 * views that need the worker itself.
 */
#include <algorithm>

#include "ads/adhoc/config/AdHocExchangeOfferConfig.h"
#include "ads/adhoc/config/AdHocTradeOfferConfig.h"
#include "ads/adhoc/config/AdHocVideoOfferConfig.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "progression/cards/WorkerCardCost.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"
#include "progression/workers/views/WorkerCell.h"
#include "rewards/ResourceReward.h"
#include "rewards/costs/ICost.h"

DESCRIBE(AdHocOfferConfig, Object, name, rewardVideoOfferName, lootTableName, cooldownPeriod, offerPeriod,
         percentChanceToSuppress, fidgetDelayTime, prereqs);
// The second argument is the described base; void stands for a type that has none.
DESCRIBE(AdHocRewardConfig, void, prereqs, offers);
DESCRIBE(AdHocVideoOfferConfig, AdHocOfferConfig, rewardVideoName, bonusMultiplier, placementName);
DESCRIBE(AdHocVideoOfferRangeSetConfig::VideoOfferCurvePoint, void, rangeStart, rangeEnd, rewardVideoName);
DESCRIBE(AdHocVideoOfferRangeSetConfig, AdHocOfferConfig, bonusMultiplier, placementName, userPropertyToCompareKey,
         rangeSet);
DESCRIBE(AdHocExchangeOfferConfig, AdHocOfferConfig, resource, bonusMultiplier, segments);
DESCRIBE(AdHocTradeOfferConfig, AdHocOfferConfig);
DESCRIBE(WorkerCardsForWorkersAdHocTradeOfferConfig, AdHocTradeOfferConfig, workerCardCount, workersAmount);

// Adding a key here is not enough to support it: TryGetUserPropertyToCompareValue returns the
// prestige level for every key in this list, so a new property also needs its own branch there.
const std::vector<std::string> AdHocVideoOfferRangeSetConfig::m_supportedProperties = {
    std::string(PRESTIGE_LEVEL_USER_PROPERTY_KEY)};

bool AdHocVideoOfferRangeSetConfig::TryGetUserPropertyToCompareValue(double& value) const {
    // An unsupported key is logged and leaves value untouched, so the caller must not use it after
    // false.
    if (std::find(m_supportedProperties.begin(), m_supportedProperties.end(), userPropertyToCompareKey) ==
        m_supportedProperties.end()) {
        Log::Error("User property key \"{}\" is not supported by AdHocVideoOfferRangeSetConfig.",
                   userPropertyToCompareKey);
        return false;
    }
    value = PrestigeManager::instance().GetTotalPrestigeLevel();
    return true;
}

std::string AdHocVideoOfferRangeSetConfig::GetRewardVideoName() const {
    double value = 0;
    if (!TryGetUserPropertyToCompareValue(value))
        return {};
    // The first matching range wins, so order matters where ranges overlap. With [0, 5) for A and
    // [5, 10) for B, level 4 gives A, level 5 gives B and level 10 gives an empty name.
    const auto point = std::find_if(rangeSet.begin(), rangeSet.end(),
                                    [value](const VideoOfferCurvePoint& range) { return range.Compare(value); });
    return point == rangeSet.end() ? std::string() : point->rewardVideoName;
}

// What a trade shows is read from a cost and a reward made for the purpose, so that it follows the player's state.

std::string AdHocTradeOfferConfig::LocalizeCostName() const {
    const auto cost = GetCost();
    return cost ? cost->LocalizeName() : std::string();
}

std::string AdHocTradeOfferConfig::LocalizeCostAmount(int applicationCount) const {
    const auto cost = GetCost();
    return cost ? cost->LocalizeAmount(applicationCount) : std::string();
}

namespace {

/// An amount and what it counts, as the language joins them: "100 bread", "100面包".
std::string AmountAndName(const std::string& amount, const std::string& name) {
    return LocalizationManager::instance().GetText("AdHocTradeAmount", {{"amount", amount}, {"name", name}});
}

} // namespace

// Amount and name come from virtual calls, so a subclass that overrides either changes this text
// too. Each call builds its own cost; the two halves agree only while the player's state stays the
// same between them.
std::string AdHocTradeOfferConfig::LocalizeCostDescription(int applicationCount) const {
    return AmountAndName(LocalizeCostAmount(applicationCount), LocalizeCostName());
}

Sprite AdHocTradeOfferConfig::GetCostIcon() const {
    const auto cost = GetCost();
    return cost ? cost->GetIcon() : nullptr;
}

// The base has no view of a cost, so InstantiateCostPrefab returns null unless a subclass supplies
// a template.
Template AdHocTradeOfferConfig::GetCostPrefab() const {
    return {};
}

Node* AdHocTradeOfferConfig::InstantiateCostPrefab(Node* parent) const {
    const Template prefab = GetCostPrefab();
    return prefab ? prefab.Instantiate(parent) : nullptr;
}

std::string AdHocTradeOfferConfig::LocalizeRewardName() const {
    const auto reward = GetReward();
    return reward ? reward->LocalizeName() : std::string();
}

std::string AdHocTradeOfferConfig::LocalizeRewardAmount(int applicationCount) const {
    const auto reward = GetReward();
    return reward ? reward->LocalizeAmount(applicationCount) : std::string();
}

std::string AdHocTradeOfferConfig::LocalizeRewardDescription(int applicationCount) const {
    return AmountAndName(LocalizeRewardAmount(applicationCount), LocalizeRewardName());
}

Sprite AdHocTradeOfferConfig::GetRewardIcon() const {
    const auto reward = GetReward();
    return reward ? reward->GetIcon() : nullptr;
}

Template AdHocTradeOfferConfig::GetRewardPrefab() const {
    const auto reward = GetReward();
    return reward ? reward->GetPrefab() : Template();
}

// An empty worker name means that nobody has a surplus of workerCardCount cards. The null returned
// then makes the trade refuse and the cost texts and views come out empty.
std::shared_ptr<ICost> WorkerCardsForWorkersAdHocTradeOfferConfig::GetCost() const {
    const std::string worker = WorkerManager::instance().GetWorkerWithLargestCardSurplus(workerCardCount);
    if (worker.empty())
        return nullptr;
    return std::make_shared<WorkerCardCost>(worker, workerCardCount);
}

// Never null, so whether this trade can go ahead depends on its cost alone.
std::shared_ptr<IReward> WorkerCardsForWorkersAdHocTradeOfferConfig::GetReward() const {
    return std::make_shared<ResourceReward>("Workers", workersAmount);
}

// A fixed name, so unlike the base version it is there even when the player has nothing to pay
// with.
std::string WorkerCardsForWorkersAdHocTradeOfferConfig::LocalizeCostName() const {
    return LocalizationManager::instance().GetResourceName("WorkerCard");
}

std::string WorkerCardsForWorkersAdHocTradeOfferConfig::LocalizeCostDescription(int applicationCount) const {
    // A single cost serves the whole sentence, so the number and the worker's name belong to the
    // same choice.
    const auto cost = std::dynamic_pointer_cast<WorkerCardCost>(GetCost());
    if (!cost)
        return {};
    // The count and its cards as the language writes them: "5 Bram-Karten", "5张布拉姆卡牌".
    const auto worker = WorkerManager::instance().GetWorkerConfig(cost->workerName);
    // The count picks the grammatical form and is kept at one application or more: for a cost of 5
    // cards, 2 applications count as 10, and 0 count as 5. A worker without a config leaves the
    // name blank.
    return LocalizationManager::instance().GetCountedText(
        "CostDescription_WorkerCardCost_Amount", cost->GetAmount() * std::max(applicationCount, 1),
        {{"amount", cost->LocalizeAmount(applicationCount)}, {"worker", worker ? worker->LocalizeName() : ""}});
}

// The cost is built only to learn whether there is one.
Template WorkerCardsForWorkersAdHocTradeOfferConfig::GetCostPrefab() const {
    return GetCost() ? Template::Find("WorkerCell") : Template();
}

Node* WorkerCardsForWorkersAdHocTradeOfferConfig::InstantiateCostPrefab(Node* parent) const {
    const auto cost = std::dynamic_pointer_cast<WorkerCardCost>(GetCost());
    if (!cost)
        return nullptr;
    // Without a config for the worker the cell is still created and returned, just not filled.
    const auto worker = WorkerManager::instance().GetWorkerConfig(cost->workerName);
    WorkerCell* cell = Template::Find("WorkerCell").Instantiate<WorkerCell>(parent);
    if (cell && worker)
        cell->Populate(worker);
    return cell ? &cell->node() : nullptr;
}

// Computed from the config without building a reward. With workersAmount 1500 and a count of 2,
// 3000 is abbreviated; a count of 0 gives 0, as nothing raises it to one.
std::string WorkerCardsForWorkersAdHocTradeOfferConfig::LocalizeRewardAmount(int applicationCount) const {
    return Vazorodo::StringUtil::Abbreviate(workersAmount * applicationCount, 3, true);
}
