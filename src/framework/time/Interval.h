#pragma once

#include "engine/scene/Time.h"

/// Paces work that is polled from a per-frame call: `if (m_everySecond.Due()) Refresh();`
class Interval {
public:
    explicit Interval(double seconds) : m_seconds(seconds) {}

    /// True when more than the interval has passed, in real time, since it was last true or since the game started.
    bool Due() {
        if (Time::unscaledTime() <= m_last + m_seconds)
            return false;
        m_last = Time::unscaledTime();
        return true;
    }

private:
    double m_seconds;
    double m_last = 0;
};
