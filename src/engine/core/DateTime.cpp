/*
 * Converts durations and UTC moments to and from text, and moments to and from calendar fields.
 * Both Parse functions walk their text once with a Scanner, which remembers a failure instead of
 * stopping at it, so they judge the result by finished() at the end. Moments are seconds counted
 * from 1970 and may be negative, which is why the way back rounds down and not towards zero.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace {

constexpr int SECONDS_PER_DAY = 86400;
constexpr double FIRST_SECOND = -62135596800; // of the year 1
constexpr double LAST_SECOND = 253402300799;  // of the year 9999

/// Takes a text apart from the left, and remembers whether anything failed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_rest(text) {}

    bool finished() const { return m_good && m_rest.empty(); }

    // A missing character is no failure here, so optional parts can be probed; Expect is the
    // strict form.
    bool Skip(char wanted) {
        if (!m_rest.starts_with(wanted))
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    void Expect(char wanted) { m_good &= Skip(wanted); }

    // Fails without a digit or above `max`. The digit limit keeps the value within an int before
    // it is compared; digits beyond it stay in the text for the next step, or make finished()
    // false.
    int Number(int max, int maxDigits = 8) {
        int value = 0;
        m_good &= AtDigit();
        while (AtDigit() && maxDigits-- > 0)
            value = value * 10 + TakeDigit();
        m_good &= value <= max;
        return value;
    }

    /// ":mm", then ":ss" and ".fraction" where they stand, in seconds.
    double MinutesAndSeconds() {
        Expect(':');
        double seconds = Number(59) * 60;
        if (Skip(':'))
            seconds += Number(59);
        // Each digit weighs a tenth of the one before: ".25" adds 2 * 0.1 and 5 * 0.01.
        if (Skip('.'))
            for (double unit = 0.1; AtDigit(); unit /= 10)
                seconds += TakeDigit() * unit;
        return seconds;
    }

    int ZoneOffset() {
        const int sign = Skip('+') ? 1 : Skip('-') ? -1 : 0;
        if (sign == 0) {
            Skip('Z');
            return 0;
        }
        // Two digits at most, so that "+0530" splits into 05 and 30 as "+05:30" does; both give
        // 19800 seconds. "+05" alone gives 18000.
        const int hours = Number(23, 2);
        Skip(':');
        return sign * (hours * 3600 + (AtDigit() ? Number(59) * 60 : 0));
    }

private:
    bool AtDigit() const { return !m_rest.empty() && m_rest[0] >= '0' && m_rest[0] <= '9'; }

    int TakeDigit() {
        const int digit = m_rest[0] - '0';
        m_rest.remove_prefix(1);
        return digit;
    }

    std::string_view m_rest;
    bool m_good = true;
};

std::string FractionText(double seconds) {
    // 0.9996 would round to 1000 and need a carry into the seconds, so it is held at 999.
    const int millis = std::min(999, static_cast<int>(std::lround((seconds - std::floor(seconds)) * 1000)));
    return millis == 0 ? "" : fmt::format(".{:03}", millis);
}

std::chrono::year_month_day DateOf(const CivilTime& civil) {
    return std::chrono::year(civil.year) / civil.month / civil.day;
}

} // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const int sign = scanner.Skip('-') ? -1 : 1;
    // The first number means days unless a ':' follows, which makes it hours: "2" is 172800
    // seconds, "1.02:03" is 86400 + 7200 + 180 = 93780, and "26:00" is 93600. Hours that follow
    // days stop at 23; leading ones may go beyond.
    const double first = scanner.Number(10'000'000);
    double seconds = first * SECONDS_PER_DAY;
    if (scanner.Skip('.')) {
        seconds += scanner.Number(23) * 3600;
        seconds += scanner.MinutesAndSeconds();
    } else if (!scanner.finished()) {
        seconds = first * 3600 + scanner.MinutesAndSeconds();
    }
    return scanner.finished() ? std::optional(TimeSpan{sign * seconds}) : std::nullopt;
}

std::string TimeSpan::ToString() const {
    // The cap keeps the cast to an integer in range. From there -93780 gives one day, 26 % 24 = 2
    // hours and 1563 % 60 = 3 minutes, so "-1.02:03:00".
    const double length = std::min(LAST_SECOND, std::abs(totalSeconds));
    const auto whole = static_cast<int64_t>(length);
    const std::string days = whole >= SECONDS_PER_DAY ? fmt::format("{}.", whole / SECONDS_PER_DAY) : "";
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", totalSeconds < 0 ? "-" : "", days, whole / 3600 % 24, whole / 60 % 60,
                       whole % 60, FractionText(length));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    CivilTime date;
    date.year = scanner.Number(9999);
    scanner.Expect('-');
    date.month = scanner.Number(12);
    scanner.Expect('-');
    date.day = scanner.Number(31);
    double seconds = 0;
    if (scanner.Skip('T') || scanner.Skip(' ')) {
        seconds += scanner.Number(23) * 3600;
        seconds += scanner.MinutesAndSeconds();
        // The written time is ahead of UTC by the offset, so 12:00+02:00 becomes 10:00. The sum
        // may fall below 0 or past a day's end, which is why it is added to the finished date and
        // not put into its fields.
        seconds -= scanner.ZoneOffset();
    }
    // Number only bounds the day by 31; ok() also turns away dates such as 31 April or 29 February
    // in a common year.
    if (!scanner.finished() || !DateOf(date).ok())
        return std::nullopt;
    return FromCivil(date) + TimeSpan{seconds};
}

DateTime DateTime::FromCivil(const CivilTime& civil) {
    const auto days = static_cast<double>(std::chrono::sys_days(DateOf(civil)).time_since_epoch().count());
    return {days * SECONDS_PER_DAY + civil.hour * 3600.0 + civil.minute * 60.0 + civil.second};
}

CivilTime DateTime::ToCivil() const {
    using namespace std::chrono;
    // Half a second before 1970 must read 23:59:59 on 31 December 1969; a plain cast would give
    // midnight of 1 January. The clamp keeps the year between 1 and 9999.
    const sys_seconds moment{
        seconds(static_cast<int64_t>(std::floor(std::clamp(unixSeconds, FIRST_SECOND, LAST_SECOND))))};
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    // As `midnight` is rounded down too, this lies between 0 and 86399 even before 1970.
    const auto second = static_cast<int>((moment - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60,
            static_cast<int>(weekday(midnight).c_encoding())};
}

std::string DateTime::ToString() const {
    const CivilTime civil = ToCivil();
    // FractionText also measures from the second below, so it matches the fields of ToCivil: -0.5
    // ends in "59.500Z".
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", civil.year, civil.month, civil.day, civil.hour,
                       civil.minute, civil.second, FractionText(unixSeconds));
}
