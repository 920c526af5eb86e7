/*
 * Turns configured card drops into rewards. Each GetReward validates its own fields first and
 * gives null when a check fails, so a caller must be ready for a missing reward; otherwise it
 * builds a new reward on every call. The range loots hand both bounds on to the reward, so no
 * amount is drawn here.
 */
#include "progression/cards/WorkerCardLoots.h"

#include "engine/reflect/Describe.h"
#include "progression/cards/RandomWorkerCardRewards.h"
#include "progression/workers/WorkerManager.h"

DESCRIBE(WorkerCardLoot, BaseLoot, workerName, count);
DESCRIBE(WorkerCardRangeLoot, BaseLoot, workerName, min, max);
DESCRIBE(WorkerRarityCardLoot, BaseLoot, rarity, count);
DESCRIBE(WorkerRarityCardRangeLoot, BaseLoot, rarity, min, max);

bool BaseWorkerCardLoot::HasReachedLimit() const {
    const WorkerManager& workers = WorkerManager::instance();
    // A worker above the cap counts as finished too, and the level is read afresh on each call.
    return workers.GetWorkerLevel(workerName) >= workers.GetLevelCap();
}

std::shared_ptr<IReward> WorkerCardLoot::GetReward() const {
    // The || stops at the first failed check, so with no name and no count only the name is
    // checked.
    if (!Require("workerName", !workerName.empty()) || !Require("count", count > 0))
        return nullptr;
    return std::make_shared<WorkerCardReward>(workerName, count);
}

std::shared_ptr<IReward> WorkerCardRangeLoot::GetReward() const {
    if (!Require("workerName", !workerName.empty()) || !RequireRange(min, max))
        return nullptr;
    return std::make_shared<WorkerCardRangeReward>(workerName, min, max);
}

std::shared_ptr<IReward> WorkerRarityCardLoot::GetReward() const {
    if (!Require("rarity", rarity != WorkerRarity::None) || !Require("count", count > 0))
        return nullptr;
    return std::make_shared<WorkerRarityCardReward>(rarity, count);
}

std::shared_ptr<IReward> WorkerRarityCardRangeLoot::GetReward() const {
    if (!Require("rarity", rarity != WorkerRarity::None) || !RequireRange(min, max))
        return nullptr;
    return std::make_shared<WorkerRarityRangeCardReward>(rarity, min, max);
}
