#pragma once

#include "engine/core/Collections.h"
#include "services/analytics/AnalyticsEvent.h"

namespace Vazorodo {

/// Made before a payment or a grant and tracked after it, it reports how currencies and worker cards changed.
struct EconomyAnalyticsEvent : AnalyticsEvent {
    explicit EconomyAnalyticsEvent(std::string type = {}, std::string summary = {}, std::string context = {});
    void PackData() override;

    std::string type;
    std::string summary;
    std::string context;
    StringMap<double> resourcesSnapshot;
    StringMap<int> workersCardsSnapshot;
};

} // namespace Vazorodo
