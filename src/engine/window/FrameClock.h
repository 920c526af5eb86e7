#pragma once

#include <cmath>

#include "engine/core/Clock.h"

/// A clock that holds back a jump of the wall clock until it is accepted. A machine that slept is noticed only
/// afterwards; this lets the game be paused at the time at which it fell asleep.
class FrameClock : public Clock {
public:
    explicit FrameClock(const Clock& device) : m_device(device), m_accepted(device.UnixTime()) {}

    double UnixTime() const override { return HasJumped() ? m_accepted : m_device.UnixTime(); }
    double Monotonic() const override { return m_device.Monotonic(); }
    int UtcOffset() const override { return m_device.UtcOffset(); }

    /// Whether the wall clock is further from the last accepted time than a frame could take.
    bool HasJumped() const { return std::abs(m_device.UnixTime() - m_accepted) > LONGEST_FRAME; }
    void Accept() { m_accepted = m_device.UnixTime(); }

private:
    static constexpr double LONGEST_FRAME = 5;

    const Clock& m_device;
    double m_accepted;
};
