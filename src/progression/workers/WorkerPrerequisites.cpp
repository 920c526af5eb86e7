/*
 * Checks conditions on workers' levels and card surplus, and can force them to hold or fail by
 * rewriting the saved workers. The checks read levels and cards through `WorkerManager` and fail
 * when their own settings are not above 0. Forcing works out a level or surplus that gives the
 * wanted result, applies it with the manager's uncharged setters and returns false when there is
 * no usable value. It overwrites progress, in some cases that of all workers.
 */
#include "progression/workers/WorkerPrerequisites.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "progression/workers/WorkerManager.h"
#include "state/models/WorkerModel.h"
#include "state/prerequisites/ValidatableUtil.h"

DESCRIBE(BaseWorkerLevelPrerequisite, BasePrerequisite, level, comparisonType);
DESCRIBE(WorkerLevelPrerequisite, BaseWorkerLevelPrerequisite, name);
DESCRIBE(AnyWorkerLevelPrerequisite, BaseWorkerLevelPrerequisite);
DESCRIBE(WorkerCardSurplusPrerequisite, BasePrerequisite, minimumSurplus);

std::string BaseWorkerLevelPrerequisite::GetLocalizationKey() const {
    return BasePrerequisite::GetLocalizationKey() + "_" + comparisonType;
}

std::optional<int> BaseWorkerLevelPrerequisite::GetForcedLevel(bool pass) const {
    const auto forced = ValidatableUtil::GetForcingValue(pass, level, comparisonType);
    // With a level cap of 10, a forced level of 11 is rejected and so is -1, which leaves the save
    // untouched.
    return forced && *forced >= 0 && *forced <= WorkerManager::instance().GetLevelCap() ? forced : std::nullopt;
}

bool WorkerLevelPrerequisite::Check() const {
    // A worker without a record compares as level 0, so a condition that asks for less than some
    // level holds for one not owned.
    return Require("name", name) && Require("level", level > 0) &&
           ComparisonUtil::Compare(WorkerManager::instance().GetWorkerLevel(name), level, comparisonType);
}

bool WorkerLevelPrerequisite::Force(bool pass) {
    const auto forced = GetForcedLevel(pass);
    if (forced)
        WorkerManager::instance().SetWorkerLevel(name, *forced);
    return forced.has_value();
}

StringMap<std::string> WorkerLevelPrerequisite::GetLocalizationReplacements() const {
    auto replacements = BaseWorkerLevelPrerequisite::GetLocalizationReplacements();
    replacements["workerName"] = LocalizationManager::instance().GetPrefixedText("WorkerName_", name);
    return replacements;
}

bool AnyWorkerLevelPrerequisite::Check() const {
    // Only workers with a record are looked at; without a save the condition fails.
    const auto* workers = Require("level", level > 0) ? WorkerManager::instance().GetWorkers() : nullptr;
    return workers && std::any_of(workers->begin(), workers->end(), [&](const auto& worker) {
               return ComparisonUtil::Compare(worker.second->level, level, comparisonType);
           });
}

bool AnyWorkerLevelPrerequisite::Force(bool pass) {
    const auto forced = GetForcedLevel(pass);
    if (!forced)
        return false;
    WorkerManager& workers = WorkerManager::instance();
    // One worker is enough to pass, but to fail, no worker may meet the condition, so all
    // configured ones are changed. For level 0 their records are removed, as a record at level 0
    // would still be compared.
    if (pass)
        workers.SetWorkerLevel(VALIDATION_WORKER_NAME, *forced);
    else if (*forced == 0)
        workers.RemoveWorkers(workers.workerConfigs());
    else
        workers.SetWorkerLevels(workers.workerConfigs(), *forced);
    return true;
}

bool WorkerCardSurplusPrerequisite::Check() const {
    return Require("minimumSurplus", minimumSurplus > 0) &&
           WorkerManager::instance().HasWorkerWithCardSurplus(minimumSurplus);
}

bool WorkerCardSurplusPrerequisite::Force(bool pass) {
    // To fail, the surplus is set one short: a minimum of 5 gives 4. A minimum of 1 would need 0,
    // which is not applied, so that failure cannot be forced.
    const int surplus = pass ? minimumSurplus : minimumSurplus - 1;
    if (surplus > 0)
        WorkerManager::instance().SetWorkerCardSurplus(surplus);
    return surplus > 0;
}
