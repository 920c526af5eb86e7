#pragma once

#include "framework/GameMode.h"
#include "state/prerequisites/BasePrerequisite.h"

enum class TimerEvaluationType { None, Expired, NotExpired, StartedAndExpired };
DESCRIBE_ENUM(TimerEvaluationType, None, Expired, NotExpired, StartedAndExpired);

/// Asks whether `period` seconds have passed since a timer of the save. One that was never set counts both as
/// expired and as not expired.
class TimerPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    GameMode gameMode = GameMode::None;
    std::string key;
    int period = UNDEFINED_INT;
    TimerEvaluationType evaluationType = TimerEvaluationType::NotExpired;

private:
    bool Force(bool pass) override;
    bool RefuseEvaluationType() const;
};

/// Allows `count` uses in each `interval`. The key names both a timer and a counter, which the owner advances.
class IntervalCounterPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;
    bool IsExpired() const;
    bool IsWithinCount() const;

    std::string key;
    int interval = UNDEFINED_INT;
    int count = UNDEFINED_INT;

private:
    bool Force(bool pass) override;
};

/// Compares the seconds since the game was started.
class SessionTimePrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    int sessionTime = UNDEFINED_INT;
    std::string comparisonType = ComparisonType::GE;
};
