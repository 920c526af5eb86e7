#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

/// A length of time. Its text is "[-][d.]hh:mm:ss[.fraction]".
struct TimeSpan {
    double totalSeconds = 0;

    /// Also takes "hh:mm" and a bare number of days.
    static std::optional<TimeSpan> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment as the calendar gives it.
struct CivilTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// 0 is Sunday. Ignored on the way to a `DateTime`.
    int weekday = 4;
};

/// A moment in UTC. Its text is ISO 8601.
struct DateTime {
    double unixSeconds = 0;

    /// Takes a date with an optional time and zone; without a zone it is UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime FromCivil(const CivilTime& civil);
    CivilTime ToCivil() const;
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return {unixSeconds + span.totalSeconds}; }
    TimeSpan operator-(DateTime other) const { return {unixSeconds - other.unixSeconds}; }
};
