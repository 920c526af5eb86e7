/*
 * Keeps the requested time scales by id and, after every change, applies the last one in the map,
 * or 1 when none is left. With "a" at 0.5 and then "b" at 0, 0 applies, and removing "b" brings
 * back 0.5.
 */
#include "framework/time/TimeScaleManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(TimeScaleManager);

bool TimeScaleManager::TryAddTimeScale(const std::string& id, float scale) {
    // An id already in use keeps its old scale and its place in the order.
    if (!m_timeScales.emplace(id, scale).second) {
        Log::Warning("Cannot add game time scale \"{}\"; id is already registered.", id);
        return false;
    }
    ApplyNewest();
    return true;
}

bool TimeScaleManager::TryRemoveTimeScale(const std::string& id) {
    if (m_timeScales.erase(id) == 0) {
        Log::Warning("Cannot remove game time scale \"{}\"; id is not registered.", id);
        return false;
    }
    ApplyNewest();
    return true;
}

void TimeScaleManager::Reset() {
    m_timeScales.clear();
    ApplyNewest();
}

void TimeScaleManager::ApplyNewest() const {
    Time::SetTimeScale(m_timeScales.empty() ? 1 : m_timeScales.back().second);
}
