#pragma once

#include "framework/managers/BaseManager.h"

/// Chooses the target frame rate, and reports the frame rates of the first minute.
class PerformanceManager : public BaseManager<PerformanceManager> {
public:
    Routine PreInitialize();

    /// Applies the frame rate that the quality tier and the low-power setting ask for.
    static void UpdateFPS();
    void InitializeTracking();

    /// The fewest frames in one second since start-up ended; 0 before the first such second.
    float minFPS() const { return m_minFPS; }
    /// Since `PreInitialize`, loading included.
    float averageFPS() const;

private:
    Routine WatchSeconds();
    Routine TrackStartUpFPS(int delay);

    uint64_t m_firstFrame = 0;
    double m_firstFrameTime = 0;
    float m_minFPS = 0;
};
