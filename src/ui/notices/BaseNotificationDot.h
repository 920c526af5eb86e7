#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Throttle.h"

/// Asks its feature every few seconds of real time whether something waits, and shows a red dot on its node if so.
class BaseNotificationDot : public Component {
public:
    void ForceRefreshOnNextUpdate() { m_forceRefreshOnNextUpdate = true; }
    /// The last complete answer.
    bool displayRedDot() const { return m_displayRedDot; }
    int refreshCount() const { return m_refreshCount; }
    double averageRefreshDuration() const { return m_averageRefreshDuration; }

    /// Where `ShouldShowRedDot` leaves its answer.
    bool shouldShowRedDotResult = false;
    /// The subclass shows the answer itself.
    bool overrideDisplay = false;

protected:
    void OnDisable() override { m_refresh.Stop(); }
    virtual float GetRefreshInterval() const { return 5; }
    /// May take several frames.
    virtual Routine ShouldShowRedDot() = 0;

private:
    void OnUpdate() override;
    Routine Refresh();

    RoutineHandle m_refresh;
    Ref<Node> m_redDot;
    /// Counts real time from the last refresh's start.
    Throttle m_interval = Throttle::Realtime();
    double m_averageRefreshDuration = 0;
    int m_refreshCount = 0;
    bool m_forceRefreshOnNextUpdate = false;
    bool m_displayRedDot = false;
};
