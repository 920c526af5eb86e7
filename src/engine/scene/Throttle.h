#pragma once

#include <limits>

#include "engine/scene/Time.h"

/// For a per-frame call that works only every so often. `Every` gathers the scaled time of the frames it is asked in
/// and answers true, starting again from nothing, once `seconds` have gathered. A frame in which it is not asked (the
/// game not ready yet, say) does not count, so the work comes `seconds` after the first frame that could do it.
class Throttle {
public:
    /// One whose first question is answered true, for work that should also happen at once; it counts as `throttle`.
    static Throttle Due() { return Due(Throttle()); }
    static Throttle Due(Throttle throttle) {
        throttle.Expire();
        return throttle;
    }
    /// One that gathers the frames' unscaled time, for work that goes on while the game's time is slowed or stopped.
    static Throttle Unscaled() {
        Throttle throttle;
        throttle.m_count = Count::Unscaled;
        return throttle;
    }
    /// One that reads the clock: it answers true once `seconds` of real time have passed since its last true answer,
    /// or since the scene's start before the first, whether it was asked in the frames between or not. For work that
    /// catches up at once after a while asleep.
    static Throttle Realtime() {
        Throttle throttle;
        throttle.m_count = Count::Realtime;
        return throttle;
    }

    bool Every(float seconds) {
        if (m_count == Count::Realtime) {
            const double now = Time::realtime();
            if (now - m_answered < seconds)
                return false;
            m_answered = now;
            return true;
        }
        if ((m_elapsed += m_count == Count::Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()) < seconds)
            return false;
        m_elapsed = 0;
        return true;
    }
    /// Starts the count again, as after the work was done for another reason.
    void Restart() {
        m_elapsed = 0;
        if (m_count == Count::Realtime)
            m_answered = Time::realtime();
    }
    /// Makes the next question true, whatever has gathered.
    void Expire() {
        m_elapsed = std::numeric_limits<float>::infinity();
        m_answered = -std::numeric_limits<double>::infinity();
    }

private:
    enum class Count : uint8_t { Scaled, Unscaled, Realtime };

    float m_elapsed = 0;
    /// The clock's reading at the last true answer, for one that reads the clock.
    double m_answered = 0;
    Count m_count = Count::Scaled;
};
