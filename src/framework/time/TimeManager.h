#pragma once

#include "framework/managers/BaseManager.h"

/// Server time: unix seconds that run on with the device clock from the last time that the server gave.
class TimeManager : public BaseManager<TimeManager> {
public:
    void Initialize();

    /// The device's clock at `Initialize`, in milliseconds from the start of the year 1.
    int64_t startTime() const { return m_startTime; }

    bool HasServerTime() const { return m_serverTime > 0; }
    /// 0, after an error in the log, until the session has set one.
    int GetServerTime(bool ignoreTimeTravel = false) const;
    void SetServerTime(int value);

    // Timers of the main game's save.
    int GetGlobalCreatedAtTime() const;
    void SetGlobalCreatedAtTime(int value);
    int GetGlobalSavedAtTime() const;
    void SetGlobalSavedAtTime(int value);
    int GetTimeTravelDuration() const;
    void SetTimeTravelDuration(int value);

    /// Moves server time for a developer; production takes the gap as time away.
    void TimeTravel(int seconds);

    int GetSecondsPlayed() const;
    int GetDaysPlayed() const;
    /// Scaled time since this manager was created.
    int GetElapsedTimeInMillis() const;

private:
    void OnCreate() override;

    int64_t m_startTime = 0;
    int m_serverTime = 0;
    int m_deviceTimeWhenServerTimeWasSet = 0;
    double m_createdAtScaledTime = 0;
};
