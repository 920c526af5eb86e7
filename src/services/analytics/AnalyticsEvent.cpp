/*
 * Adds a field to an event; the first value for a key stands.
 */
#include "services/analytics/AnalyticsEvent.h"

#include "engine/core/Log.h"

void Vazorodo::AnalyticsEvent::AddData(std::string_view key, Json value) {
    if (data.Find(key))
        Log::Warning("Cannot add data; data already contains key \"{}\".", key);
    else
        data.Set(key, std::move(value));
}
