#pragma once

#include "engine/core/Collections.h"
#include "framework/managers/BaseManager.h"

/// Lets several parts of the game ask for a time scale at once. The newest request applies.
class TimeScaleManager : public BaseManager<TimeScaleManager> {
public:
    bool TryAddTimeScale(const std::string& id, float scale);
    bool TryRemoveTimeScale(const std::string& id);
    bool HasTimeScale(const std::string& id) const { return m_timeScales.contains(id); }
    /// Empty when there is no request.
    std::string currentTimeScaleId() const { return m_timeScales.empty() ? "" : m_timeScales.back().first; }
    void Reset();

private:
    void OnDestroy() override { Reset(); }
    void ApplyNewest() const;

    StringMap<float> m_timeScales;
};
