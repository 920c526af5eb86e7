/*
 * Measures a payment or grant by difference. The constructor copies the resource amounts and
 * worker card counts, and PackData reads the live managers again and adds a field for what has
 * changed. The copies must be taken before the amounts move and PackData must run after, or the
 * differences come out as zero and are left out.
 */
#include "services/analytics/EconomyAnalyticsEvent.h"

#include "progression/workers/WorkerManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/resources/ResourceManager.h"

#include <fmt/core.h>

namespace Vazorodo {

namespace {

StringMap<int> GetWorkerCards() {
    return WorkerManager::instance().CloneWorkersCardsAmounts();
}

Json DescribeCardChange(const std::string& workerName, int change, int cards) {
    return Json::MakeObject({{"character_id", WorkerManager::instance().GetWorkerId(workerName)},
                             {"quantity", change},
                             {"character_level", WorkerManager::instance().GetWorkerLevel(workerName)},
                             {"cards_owned", cards}});
}

} // namespace

EconomyAnalyticsEvent::EconomyAnalyticsEvent(std::string type, std::string summary, std::string context)
    : AnalyticsEvent("economy_transactions"), type(std::move(type)), summary(std::move(summary)),
      context(std::move(context)), resourcesSnapshot(ResourceManager::instance().CloneResources()),
      workersCardsSnapshot(GetWorkerCards()) {}

void EconomyAnalyticsEvent::PackData() {
    AddData("type", type);
    AddData("context_of_offer", context);
    if (!summary.empty())
        AddData("resources_summary", summary);

    // A resource without a stat key is skipped. With 100 in the snapshot and 70 now, the change is
    // sent as "-30".
    for (const auto& [name, before] : resourcesSnapshot) {
        const std::string key = AnalyticsHelper::GetStatKeyForResourceName(name);
        if (key.empty())
            continue;
        if (const double change = ResourceManager::instance().GetResourceAmount(name) - before; change != 0)
            AddData(key + "_change", fmt::format("{}", change));
    }

    Json cardChanges;
    // With 5 cards in the snapshot and 8 now, the entry has a quantity of 3 and cards_owned of 8.
    for (const auto& [name, cards] : GetWorkerCards())
        if (const int change = cards - ValueOr(workersCardsSnapshot, name); change != 0)
            cardChanges.Add(DescribeCardChange(name, change, cards));
    // The Json stays null until the first Add, so the field is left out when no card count
    // changed.
    if (!cardChanges.isNull())
        AddData("cards_change", cardChanges.Dump());
}

} // namespace Vazorodo
