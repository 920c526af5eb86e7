#pragma once

#include <limits>

#include "engine/scene/Time.h"

/// For a per-frame call that works only every so often. `Every` gathers the scaled time of the frames it is asked in
/// and answers true, starting again from nothing, once `seconds` have gathered. A frame in which it is not asked (the
/// game not ready yet, say) does not count, so the work comes `seconds` after the first frame that could do it.
class Throttle {
public:
    /// One whose first question is answered true, for work that should also happen at once.
    static Throttle Due() {
        Throttle throttle;
        throttle.Expire();
        return throttle;
    }
    /// One that gathers the frames' unscaled time, for work that goes on while the game's time is slowed or stopped.
    static Throttle Unscaled() {
        Throttle throttle;
        throttle.m_unscaled = true;
        return throttle;
    }

    bool Every(float seconds) {
        if ((m_elapsed += m_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()) < seconds)
            return false;
        m_elapsed = 0;
        return true;
    }
    /// Starts the count again, as after the work was done for another reason.
    void Restart() { m_elapsed = 0; }
    /// Makes the next question true, whatever has gathered.
    void Expire() { m_elapsed = std::numeric_limits<float>::infinity(); }

private:
    float m_elapsed = 0;
    bool m_unscaled = false;
};
