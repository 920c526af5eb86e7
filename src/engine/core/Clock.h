#pragma once

/// The device's clocks. Game code never asks the system itself.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970 in UTC. The player can set it, so it may jump either way.
    virtual double UnixTime() const = 0;
    /// Seconds since some fixed moment; never goes back.
    virtual double Monotonic() const = 0;
    /// Seconds by which the device's local time is ahead of UTC.
    virtual int UtcOffset() const = 0;
};

class SystemClock : public Clock {
public:
    double UnixTime() const override;
    double Monotonic() const override;
    int UtcOffset() const override;
};

/// Stands still until it is moved.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double unixTime = 1'800'000'000) : m_epoch(unixTime) {}

    double UnixTime() const override { return m_epoch + m_elapsed; }
    double Monotonic() const override { return m_elapsed; }
    int UtcOffset() const override { return 0; }

    void Advance(double seconds) { m_elapsed += seconds; }
    /// Sets the wall clock alone, as a player would.
    void SetUnixTime(double unixTime) { m_epoch = unixTime - m_elapsed; }

private:
    double m_epoch;
    double m_elapsed = 0;
};
