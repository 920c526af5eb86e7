/*
 * Declares card loots for a named worker or for a rarity, each with a fixed count or a range. Only
 * the named-worker pair derives from BaseWorkerCardLoot and reports a limit of its own; the rarity
 * pair keeps the answers of BaseLoot.
 */
#pragma once

#include "progression/workers/WorkerRarity.h"
#include "rewards/loot/ILoot.h"

/// Cards of a named worker, which run out when the worker is at the level cap.
class BaseWorkerCardLoot : public BaseLoot {
public:
    explicit BaseWorkerCardLoot(std::string workerName = {}) : workerName(std::move(workerName)) {}

    bool IsLimited() const override { return true; }
    bool HasReachedLimit() const override;

    std::string workerName;
};

class WorkerCardLoot : public BaseWorkerCardLoot {
public:
    // Leaves the name empty and the count at 0, for which GetReward gives null until both are set.
    WorkerCardLoot() = default;
    WorkerCardLoot(std::string workerName, int count) : BaseWorkerCardLoot(std::move(workerName)), count(count) {}

    std::shared_ptr<IReward> GetReward() const override;

    int count = 0;
};

class WorkerCardRangeLoot : public BaseWorkerCardLoot {
public:
    WorkerCardRangeLoot() = default;
    WorkerCardRangeLoot(std::string workerName, int min, int max)
        : BaseWorkerCardLoot(std::move(workerName)), min(min), max(max) {}

    std::shared_ptr<IReward> GetReward() const override;

    int min = 0;
    int max = 0;
};

class WorkerRarityCardLoot : public BaseLoot {
public:
    std::shared_ptr<IReward> GetReward() const override;

    // Must be changed before use, since GetReward gives null for None.
    WorkerRarity rarity = WorkerRarity::None;
    int count = 0;
};

class WorkerRarityCardRangeLoot : public BaseLoot {
public:
    std::shared_ptr<IReward> GetReward() const override;

    WorkerRarity rarity = WorkerRarity::None;
    int min = 0;
    int max = 0;
};
