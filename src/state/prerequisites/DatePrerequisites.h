#pragma once

#include "framework/GameMode.h"
#include "state/prerequisites/BasePrerequisite.h"

/// Base of the conditions on dates, which are given in studio time: "2031-03-15" or "2031-03-15 18:00:00".
/// A timestamp is in server seconds, and 0 after a warning when its date is missing or cannot be read.
class BaseDatePrerequisite : public ForciblePrerequisite {
protected:
    /// How far ahead of a date forcing puts the clock.
    static constexpr int VALIDATION_PADDING = 3600;

    /// Parses the text unless `kept` holds its timestamp already.
    int ReadDate(std::string_view field, const std::string& text, int& kept) const;
};

/// Base of the conditions on one date, in the member "date".
class SingleDatePrerequisite : public BaseDatePrerequisite {
public:
    int GetTimestamp() const { return ReadDate("date", date, m_timestamp); }

    std::string date;

private:
    mutable int m_timestamp = 0;
};

class StartPrerequisite : public SingleDatePrerequisite {
public:
    bool Check() const override;

private:
    bool Force(bool pass) override;
};

/// Passes up to and including the second of its date.
class EndPrerequisite : public SingleDatePrerequisite {
public:
    bool Check() const override;

private:
    bool Force(bool pass) override;
};

class StartEndPrerequisite : public BaseDatePrerequisite {
public:
    bool Check() const override;
    int GetStartTimestamp() const { return ReadDate("start", start, m_startTimeStamp); }
    int GetEndTimestamp() const { return ReadDate("end", end, m_endTimeStamp); }
    bool IsWithinStartEndTimestamps(int timestamp) const;

    std::string start;
    std::string end;

private:
    bool Force(bool pass) override;

    mutable int m_startTimeStamp = 0;
    mutable int m_endTimeStamp = 0;
};

/// Compares a timer of the save with a date.
class TimerDatePrerequisite : public SingleDatePrerequisite {
public:
    bool Check() const override;

    GameMode gameMode = GameMode::None;
    std::string key;
    std::string comparisonType = ComparisonType::GE;

private:
    bool Force(bool pass) override;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
DESCRIBE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// By the studio's calendar.
class DaysOfWeekPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::vector<DayOfWeek> daysOfWeek;

private:
    bool Force(bool pass) override;
};
