// The black market's draw and the worker upgrade bundle, the generated offers built from the player's workers.

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/ResourceReward.h"
#include "shop/ShopManager.h"
#include "shop/config/RewardCostConfig.h"
#include "shop/config/ShopCategory.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/smart/SmartWorkerCardShopCategoryConfig.h"
#include "shop/smart/SmartWorkerCardShopItemConfig.h"
#include "shop/smart/WorkerUpgradeBundleShopItemConfig.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"

namespace SmartShopSystemHelper {

namespace {

constexpr const char* BLACK_MARKET = ShopCategory::BLACK_MARKET_WORKERS;
constexpr const char* PREMIUM = "Premium";

/// The cards the worker lacks for its next level; the draw weighs it by them.
int64_t CardsNeeded(const std::string& workerName) {
    // The result is zero or negative for a worker that already holds enough cards, and DrawWorker
    // then leaves it out of the weighted draw. Widening to 64 bits keeps the subtraction from
    // overflowing.
    const WorkerManager& workers = WorkerManager::instance();
    return int64_t{workers.GetCardCost(workers.GetWorkerLevel(workerName) + 1)} - workers.GetWorkerCards(workerName);
}

/// The cards the worker lacks for the level that automating its investment asks of it.
int64_t CardsLackedForAutomation(const std::string& workerName) {
    const WorkerManager& workers = WorkerManager::instance();
    const int level = InvestmentManager::instance().GetWorkerLevelForAutomation(workerName);
    // Both sides are cumulative totals over the levels, whereas CardsNeeded looks at the next
    // level alone. A worker past the asked level gives a negative number.
    return int64_t{workers.GetCumulativeCardsForLevel(level)} - workers.GetCumulativeWorkerCards(workerName);
}

/// A worker of the rarity's list, weighted by the cards each needs; any of them when none needs one.
std::string DrawWorker(const std::vector<std::string>& names) {
    Random& random = Service<Random>();
    // The candidates point into `names`, so that list must not change before the chosen name is
    // returned as a copy.
    std::vector<std::pair<const std::string*, int64_t>> candidates;
    int64_t total = 0;
    for (const std::string& name : names)
        if (const int64_t need = CardsNeeded(name); need >= 1) {
            candidates.emplace_back(&name, need);
            total += need;
        }
    if (!candidates.empty()) {
        // Weights beyond the generator's range only lose precision, never a candidate.
        const int64_t draw = random.Range(0, static_cast<int>(std::min<int64_t>(total, INT_MAX)));
        // The running sum maps the draw to a worker. With needs of 3 and 5 the total is 8: draws 0
        // to 2 take the first worker, draws 3 to 7 the second.
        int64_t sum = 0;
        for (const auto& [name, need] : candidates)
            if ((sum += need) > draw)
                return *name;
    }
    // Reached when no worker needs a card. `names` must not be empty, and the index is valid only
    // because the upper bound of Range is excluded.
    return names[random.Range(0, static_cast<int>(names.size()))];
}

// The worker's name is both the key of the saved model and its reward name;
// GetSmartLootOddModifierForReward looks for the latter.
std::shared_ptr<PurchaseCounterShopItemModel> NewBlackMarketModel(const std::string& workerName) {
    auto model = std::make_shared<PurchaseCounterShopItemModel>();
    model->name = workerName;
    model->rewardNames.insert(workerName);
    return model;
}

} // namespace

// Turns each drawn model into an item through the category's own BuildShopItem. The list is empty
// for a category of another type or one without rarities, and it leaves out models for which no
// item is built.
ShopItemConfigs BuildSmartWorkerCardShopItemConfigs(const SmartShopCategoryConfig& category) {
    const auto* market = category.As<SmartWorkerCardShopCategoryConfig>();
    if (!market)
        return {};
    const std::vector<WorkerRarity> rarities = market->GetWorkerRarities();
    if (rarities.empty()) {
        Log::Warning("Failed to build smart SmartWorkerCardShopItemConfig; workerRarities is not set");
        return {};
    }
    ShopItemConfigs items;
    for (const auto& model : GetWorkerConfigsForBlackMarketShopItemConfigs(rarities, market->maxItems))
        if (auto item = market->BuildShopItem(model.get()))
            items.push_back(std::move(item));
    return items;
}

// Saved models come first, and new workers are drawn only to fill the gap up to `count`. With 2
// saved and a count of 5, up to 3 are added, fewer if the workers run out. Saved models beyond
// `count` are not cut off.
std::vector<std::shared_ptr<PurchaseCounterShopItemModel>>
GetWorkerConfigsForBlackMarketShopItemConfigs(const std::vector<WorkerRarity>& rarities, int count) {
    UserManager& user = UserManager::instance();
    std::vector<std::shared_ptr<PurchaseCounterShopItemModel>> drawn;
    if (const auto* stored = user.GetSmartShopItemModelsByName(BLACK_MARKET, true))
        for (const auto& [name, model] : *stored)
            if (auto counter = std::dynamic_pointer_cast<PurchaseCounterShopItemModel>(model))
                drawn.push_back(std::move(counter));

    if (std::ssize(drawn) < count) {
        const PrestigeManager& prestige = PrestigeManager::instance();
        // The groups are local to this call, so the loop can strike out names and drop emptied
        // rarities as it goes.
        auto byRarity = GroupAndSortWorkerNamesByRarity(
            prestige.GetAutomationWorkersInPrestigeLevel(prestige.GetTotalPrestigeLevel()), rarities,
            &SortWorkerNamesForSmartWorkerShopItemConfigs);
        // One worker of each rarity in turn, the commonest first, until enough are drawn or none are left.
        for (auto rarity = byRarity.begin(); rarity != byRarity.end() && std::ssize(drawn) < count;) {
            auto& names = rarity->second;
            // The name is held as a copy, because the next statement erases the element it came
            // from.
            const std::string chosen = DrawWorker(names);
            std::erase(names, chosen);
            // A worker that already has a saved model is not offered twice. Its name has been
            // struck out all the same, so every pass shortens a list and the loop must end.
            if (!user.GetSmartShopItemModel(BLACK_MARKET, chosen)) {
                auto model = NewBlackMarketModel(chosen);
                // The list takes its own share of the model before the next line moves the pointer
                // away.
                drawn.push_back(model);
                RecordSmartShopItem(BLACK_MARKET, std::move(model), true);
            }
            // An emptied group is erased, since DrawWorker needs at least one name. After the last
            // rarity the turn returns to the first; once no group is left, begin equals end and
            // the loop stops.
            rarity = names.empty() ? byRarity.erase(rarity) : std::next(rarity);
            if (rarity == byRarity.end())
                rarity = byRarity.begin();
        }
    }

    const WorkerManager& workers = WorkerManager::instance();
    // The saved models arrive in the order of their container and the new ones alternate between
    // rarities, so the whole list is put in order of rarity here.
    InsertionSort(drawn, [&](const auto& a, const auto& b) {
        return workers.GetWorkerRarity(a->name) < workers.GetWorkerRarity(b->name);
    });
    return drawn;
}

// Without `rarities` each rarity but None is accepted, while an empty list accepts nothing. A
// group is created only with its first name, so no returned group is empty. Without `compare` the
// names keep their input order.
std::map<WorkerRarity, std::vector<std::string>>
GroupAndSortWorkerNamesByRarity(const std::vector<std::string>& workerNames,
                                const std::optional<std::vector<WorkerRarity>>& rarities,
                                bool (*compare)(const std::string&, const std::string&)) {
    const WorkerManager& workers = WorkerManager::instance();
    std::map<WorkerRarity, std::vector<std::string>> groups;
    for (const std::string& name : workerNames) {
        if (name.empty())
            continue;
        const WorkerRarity rarity = workers.GetWorkerRarity(name);
        if (rarity == WorkerRarity::None) {
            Log::Warning("Cannot set worker " + name +
                         " for SmartWorkerCardShopCategoryConfig; worker rarity of None is not supported");
            continue;
        }
        if (!rarities || std::ranges::find(*rarities, rarity) != rarities->end())
            groups[rarity].push_back(name);
    }
    if (compare)
        for (auto& [rarity, names] : groups)
            InsertionSort(names, compare);
    return groups;
}

bool SortWorkerNamesForSmartWorkerShopItemConfigs(const std::string& first, const std::string& second) {
    // The worker lacking most comes first: one that lacks 40 cards goes before one that lacks 10.
    // The strict comparison leaves equals unordered.
    return CardsLackedForAutomation(first) > CardsLackedForAutomation(second);
}

// Builds an offer of just what the worker lacks for its next level. Null without a config, or when
// the worker is at the level cap and has no next level to price.
std::shared_ptr<WorkerUpgradeBundleShopItemConfig>
BuildWorkerUpgradeBundleShopItemConfig(const std::shared_ptr<const WorkerConfig>& workerConfig) {
    if (!workerConfig)
        return nullptr;
    const WorkerManager& workers = WorkerManager::instance();
    const std::string& name = workerConfig->name;
    const int level = workers.GetWorkerLevel(name);
    if (level >= workers.GetLevelCap())
        return nullptr;

    // Cards in hand are deducted: a cost of 50 with 20 held leaves 30, and with 70 held leaves 0
    // rather than a negative amount.
    const int cards = std::max(workers.GetCardCost(level + 1) - workers.GetWorkerCards(name), 0);
    const double resource =
        std::max(workers.GetResourceCost(workerConfig->rarity, level + 1) -
                     ResourceManager::instance().GetResourceAmount(WorkerManager::LEVEL_UP_RESOURCE),
                 0.0);
    double price = 0;
    // The price is the sum of the missing resource and the missing cards, each converted to the
    // premium currency. Without a conversion config it stays 0.
    if (const auto premium = ShopManager::instance().GetRewardCostConfig(PREMIUM))
        price = premium->ConvertRewardCost(WorkerManager::LEVEL_UP_RESOURCE, resource) +
                premium->ConvertRewardCost(workerConfig->rarity, cards);

    auto bundle = std::make_shared<WorkerUpgradeBundleShopItemConfig>();
    bundle->name = name;
    bundle->category = ShopCategory::HIDDEN;
    bundle->workerCardsAmount = cards;
    bundle->workersAmount = resource;
    bundle->resourceCostName = PREMIUM;
    bundle->resourceCostAmount = price;
    bundle->canRebuy = false;
    bundle->localizationReplacements = {{"workerName", "WorkerName_" + name}};
    return bundle;
}

} // namespace SmartShopSystemHelper
