#pragma once

#include "engine/scene/Time.h"

/// Tells a long loop when to give the frame back: `if (yielder.Check()) co_await NextFrame();`
class TargetFrameRateYielder {
public:
    static constexpr int DEFAULT_TARGET_FRAME_RATE = 15;

    explicit TargetFrameRateYielder(int targetFrameRate = DEFAULT_TARGET_FRAME_RATE)
        : m_secondsPerFrame(1.0 / targetFrameRate) {
        Initialize();
    }

    /// Starts a new time slice.
    void Initialize() { m_nextYieldTime = Time::realtime() + m_secondsPerFrame; }

    /// True when the slice is used up, which starts the next.
    bool Check() {
        if (Time::realtime() < m_nextYieldTime)
            return false;
        Initialize();
        return true;
    }

private:
    double m_secondsPerFrame;
    double m_nextYieldTime = 0;
};
