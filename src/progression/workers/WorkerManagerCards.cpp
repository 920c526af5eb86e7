// The saved levels and cards.
#include "progression/workers/WorkerManager.h"

#include "engine/core/Random.h"
#include "framework/game/GameModeRecord.h"
#include "progression/cards/WorkerCardCost.h"
#include "progression/statistics/StatisticManager.h"
#include "rewards/RewardAmounts.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/transactions/Transaction.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "state/models/UserModel.h"
#include "state/models/WorkerModel.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"

namespace {

// Adds the size of the change to two statistics, one for all workers together and one for this
// worker, with earned and spent cards kept apart. A delta of 0 would be filed as spent, so the
// caller leaves it out.
void CountCards(const std::string& workerName, int delta) {
    using namespace StatisticName;
    const std::string stem = RESOURCE_PREFIX + WORKER_CARD_SUBJECT;
    const std::string& suffix = delta > 0 ? RESOURCE_EARNED_SUFFIX : RESOURCE_SPENT_SUFFIX;
    // Widened to double before the sign is dropped, because the lowest int has no positive
    // counterpart.
    const double amount = std::abs(static_cast<double>(delta));
    StatisticManager::instance().ModifyStatistic(stem + suffix, amount);
    StatisticManager::instance().ModifyStatistic(stem + "_" + workerName + suffix, amount);
}

} // namespace

// The pointer leads into the user's own map, so changes through it change the save. Fetch it anew
// rather than keep it, for it is no longer good once that user is gone.
WorkerManager::Workers* WorkerManager::GetWorkers() const {
    const auto user = UserManager::instance().GetUser();
    return user ? &user->workers : nullptr;
}

// An empty name yields null even with `createIfEmpty`, so no record can be made under it. Although
// the method is const, creating a record writes to the user's map.
std::shared_ptr<WorkerModel> WorkerManager::GetWorker(const std::string& workerName, bool createIfEmpty) const {
    Workers* workers = workerName.empty() ? nullptr : GetWorkers();
    if (!workers)
        return nullptr;
    auto worker = ValueOr(*workers, workerName);
    if (!worker && createIfEmpty)
        (*workers)[workerName] = worker = std::make_shared<WorkerModel>();
    return worker;
}

int WorkerManager::GetWorkerLevel(const std::string& workerName) const {
    const auto worker = GetWorker(workerName);
    return worker ? worker->level : 0;
}

int WorkerManager::GetWorkerCards(const std::string& workerName) const {
    const auto worker = GetWorker(workerName);
    return worker ? worker->cards : 0;
}

// With card costs of 1, 2 and 4, a worker at level 3 who holds 5 cards counts 1 + 2 + 4 + 5 = 12.
// The cost of level 1 is included, which is what `ModifyWorkerCards` relies on to recognise a
// fresh record.
int WorkerManager::GetCumulativeWorkerCards(const std::string& workerName) const {
    return RewardAmounts::Sum(GetCumulativeCardsForLevel(GetWorkerLevel(workerName)), GetWorkerCards(workerName));
}

// Returns a copy, so a caller can compare it with the amounts after a later grant.
StringMap<int> WorkerManager::CloneWorkersCardsAmounts() const {
    StringMap<int> cards;
    if (const Workers* workers = GetWorkers())
        for (const auto& [name, worker] : *workers)
            if (worker && !name.empty())
                cards[name] = worker->cards;
    return cards;
}

int WorkerManager::GetAllWorkersCount() const {
    int count = 0;
    for (const auto& [name, cards] : CloneWorkersCardsAmounts())
        count += cards;
    return count;
}

// At level 2 with 9 cards and a cost of 4 for level 3, the surplus is 5; a negative result is the
// number of cards missing. Past the end of the cost table the cost is 0, so all cards of a worker
// at the top level are surplus.
int WorkerManager::GetCardSurplus(const std::string& workerName) const {
    return GetWorkerCards(workerName) - GetCardCost(GetWorkerLevel(workerName) + 1);
}

bool WorkerManager::HasWorkerWithCardSurplus(int minimumSurplus) const {
    const Workers* workers = GetWorkers();
    return workers && std::any_of(workers->begin(), workers->end(),
                                  [&](const auto& entry) { return GetCardSurplus(entry.first) >= minimumSurplus; });
}

std::string WorkerManager::GetWorkerWithLargestCardSurplus(int minimumSurplus) const {
    std::string richest;
    int largest = 0;
    if (const Workers* workers = GetWorkers()) {
        for (const auto& [name, worker] : *workers) {
            const int surplus = GetCardSurplus(name);
            // The strict comparison keeps the first of several equal workers in map order. Since
            // `largest` starts at 0, a minimum of 0 or less still finds nobody without a real
            // surplus, unlike `HasWorkerWithCardSurplus`.
            if (surplus > largest && surplus >= minimumSurplus) {
                richest = name;
                largest = surplus;
            }
        }
    }
    return richest;
}

// A first grant of 5 cards makes a record at level 1 with no cards, finds a cumulative count of 1,
// queues the unlock, stores the 5 cards and announces level 1. The next grant finds a count of 6
// and only reports the new card amount.
void WorkerManager::ModifyWorkerCards(const std::string& workerName, int delta) {
    const auto worker = GetWorker(workerName, true);
    if (!worker)
        return;
    // A fresh record stands at level 1, which counts as one card that was never paid.
    const bool unlocks = delta >= 1 && GetCumulativeWorkerCards(workerName) == 1;
    // Decided and queued before the cards change, since the count would no longer be 1 afterwards.
    // Listeners to the event below therefore already find the worker among the queued unlocks.
    if (unlocks)
        QueueUnlock(workerName);
    worker->cards = RewardAmounts::Sum(worker->cards, delta);
    if (delta != 0)
        CountCards(workerName, delta);

    // Just one of the two events is sent, so a listener that tracks card amounts must also handle
    // the level-up event to notice a first grant.
    if (unlocks)
        workerLevelUpEvent(workerName, 1);
    else
        workerCardModifiedEvent(workerName, worker->cards);
}

bool WorkerManager::IsLevelMaxed(const std::string& workerName) const {
    return GetWorkerLevel(workerName) >= GetLevelCap();
}

// Beyond the last level the cost is 0 and this answers true, so it cannot stand in for
// `IsLevelMaxed`.
bool WorkerManager::HaveRequiredCardsToLevelUp(const std::string& workerName) const {
    return GetCardSurplus(workerName) >= 0;
}

bool WorkerManager::HaveRequiredResourcesToLevelUp(const std::shared_ptr<const WorkerConfig>& workerConfig) const {
    return workerConfig && ResourceManager::instance().GetResourceAmount(LEVEL_UP_RESOURCE) >=
                               GetResourceCost(workerConfig->rarity, GetWorkerLevel(workerConfig->name) + 1);
}

bool WorkerManager::CanLevelUpWorker(const std::shared_ptr<const WorkerConfig>& workerConfig) const {
    return workerConfig && BuildLevelUp(workerConfig).CanExecute();
}

// The next level and both prices are fixed when the transaction is built, while the level cap is
// checked when it is queried. Build a new one for each level-up: an older one would still record
// the level it was built for.
Transaction WorkerManager::BuildLevelUp(const std::shared_ptr<const WorkerConfig>& workerConfig) const {
    Transaction levelUp("WorkerLevelUp", gameMode());
    // Without a configuration there is no price to name, so the caller gets a transaction that
    // refuses, not a null to check for.
    if (!workerConfig)
        return std::move(levelUp.Require([] { return std::optional<Refusal>(Refusal{"WorkerUnknown"}); }));
    // Covers the reading of the level below, so that it comes from the same mode as the one the
    // transaction is given.
    const GameModeScope scope(gameMode());
    // A copy, because the lambdas capture it and may run after the caller has let go of the
    // configuration.
    const std::string name = workerConfig->name;
    const int nextLevel = GetWorkerLevel(name) + 1;
    levelUp
        .Require([this, name]() -> std::optional<Refusal> {
            if (IsLevelMaxed(name))
                return Refusal{"WorkerLevelMaxed"};
            return std::nullopt;
        })
        .Pay({std::make_shared<WorkerCardCost>(name, GetCardCost(nextLevel)),
              std::make_shared<ResourceCost>(LEVEL_UP_RESOURCE, GetResourceCost(workerConfig->rarity, nextLevel))})
        .Record([name, nextLevel] {
            // Sets the level without any event; `LevelUpWorker` announces it in its report step.
            instance().SetWorkerLevel(name, nextLevel);
            StatisticManager::instance().ModifyStatistic(StatisticName::WORKER_UPGRADE_PREFIX + name, 1);
            StatisticManager::instance().ModifyStatistic(StatisticName::WORKER_UPGRADE_ALL, 1);
        });
    return levelUp;
}

void WorkerManager::LevelUpWorker(const std::shared_ptr<const WorkerConfig>& workerConfig) {
    if (!workerConfig)
        return Log::Warning("Unable to level up worker; worker config is null.");
    const std::string name = workerConfig->name;
    Transaction levelUp = BuildLevelUp(workerConfig);
    // Asked before anything is paid, only to log the reason. The key must match the one that
    // `BuildLevelUp` gives; a shortage of cards is found by checking again, and what remains is
    // logged as a lack of resources.
    if (const auto refusal = levelUp.Query()) {
        const int nextLevel = GetWorkerLevel(name) + 1;
        if (refusal->key == "WorkerLevelMaxed")
            return Log::Warning("Unable to level up worker; worker level is already maxed.");
        if (!HaveRequiredCardsToLevelUp(name))
            return Log::Warning("Unable to level up worker; not enough cards ({}/{}).", GetWorkerCards(name),
                                GetCardCost(nextLevel));
        return Log::Warning("Unable to level up worker; not enough resources ({}/{}).",
                            ResourceManager::instance().GetResourceAmount(LEVEL_UP_RESOURCE),
                            GetResourceCost(workerConfig->rarity, nextLevel));
    }

    // Made before the payment, for it reports what has changed since.
    auto report = std::make_shared<Vazorodo::EconomyAnalyticsEvent>("PurchaseSC", std::string(), "UpgradeCharacter");
    // The report step reads the level again and so depends on the new level having been recorded
    // by then. The upgrade is queued after the event, so listeners run before this worker joins
    // the queue.
    levelUp
        .Report([this, name, report](const TransactionOutcome&) {
            Vazorodo::AnalyticsHelper::TrackEvent(*report);
            workerLevelUpEvent(name, GetWorkerLevel(name));
            QueueUpgrade(name);
        })
        .Save(SavePolicy::Queued)
        .Execute();
}

// Neither limits the result to the level cap nor sends an event. A worker without a record starts
// from level 1, so a delta of 1 gives level 2.
void WorkerManager::ModifyWorkerLevel(const std::string& workerName, int delta) {
    if (const auto worker = GetWorker(workerName, true))
        worker->level += delta;
}

// Also the step by which a paid level-up takes effect, so anything added here applies to real
// purchases too. The level is stored as given, and 0 leaves a record behind where `RemoveWorker`
// would not.
void WorkerManager::SetWorkerLevel(const std::string& workerName, int level) {
    if (const auto worker = GetWorker(workerName, true))
        worker->level = level;
}

void WorkerManager::SetWorkerCards(const std::string& workerName, int count) {
    const auto worker = GetWorker(workerName, true);
    if (!worker)
        return;
    // Going from no cards to at least one is announced as an unlock. Unlike `ModifyWorkerCards`,
    // this does not queue an introduction.
    if (std::exchange(worker->cards, count) == 0 && count >= 1)
        workerLevelUpEvent(workerName, 1);
    else
        workerCardModifiedEvent(workerName, count);
}

void WorkerManager::SetWorkerLevels(const WorkerConfigs& workerConfigs, int level) {
    for (const auto& worker : workerConfigs) {
        // The level goes first because setting the cards sends the event, and listeners should
        // then read the new level.
        SetWorkerLevel(worker->name, level);
        SetWorkerCards(worker->name, 0);
    }
}

void WorkerManager::RandomizeWorkerLevels(const WorkerConfigs& workerConfigs) {
    for (const auto& worker : workerConfigs) {
        const int level = Service<Random>().Range(0, GetLevelCap() + 1);
        // Level 0 stands for a worker not owned, so the record goes away entirely.
        if (level == 0)
            RemoveWorker(worker->name);
        else
            SetWorkerLevels({worker}, level);
    }
}

// Sends no event and touches neither the queues nor the unseen list. The next grant makes a fresh
// record and so counts as an unlock again.
void WorkerManager::RemoveWorker(const std::string& workerName) {
    if (Workers* workers = GetWorkers())
        workers->erase(workerName);
}

void WorkerManager::RemoveWorkers(const WorkerConfigs& workerConfigs) {
    for (const auto& worker : workerConfigs)
        RemoveWorker(worker->name);
}

void WorkerManager::SetWorkerCardSurplus(int surplusAmount) {
    // Cleared so that no other worker can have a larger surplus than the one asked for.
    if (Workers* workers = GetWorkers())
        workers->clear();
    // The new record stands at level 1, so the cost of level 2 is what the surplus is measured
    // against: with a cost of 2, a surplus of 5 takes 7 cards.
    SetWorkerCards("TestWorker", surplusAmount + GetCardCost(2));
}
