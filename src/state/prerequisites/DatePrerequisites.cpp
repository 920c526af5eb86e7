/*
 * Tests the server clock, a saved timer or the studio's weekday against configured dates or days,
 * and forces an outcome by moving the clock or writing the timer. A date text is turned into
 * server seconds on first use and the result is kept. The clock is moved by setting a travel
 * duration measured from the real time, so a new force replaces the last one instead of adding to
 * it.
 */
#include "state/prerequisites/DatePrerequisites.h"

#include "engine/reflect/Describe.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "framework/util/TimeHelper.h"
#include "state/prerequisites/ValidatableUtil.h"
#include "state/user/UserManager.h"

DESCRIBE(SingleDatePrerequisite, BasePrerequisite, date);
DESCRIBE(StartPrerequisite, SingleDatePrerequisite);
DESCRIBE(EndPrerequisite, SingleDatePrerequisite);
DESCRIBE(StartEndPrerequisite, BasePrerequisite, start, end);
DESCRIBE(TimerDatePrerequisite, SingleDatePrerequisite, gameMode, key, comparisonType);
DESCRIBE(DaysOfWeekPrerequisite, BasePrerequisite, daysOfWeek);

namespace {

constexpr int DAYS_PER_WEEK = 7;

int Now() {
    return TimeManager::instance().GetServerTime();
}

enum class Travel { Forward, Back };

/// Sets the time travel that brings the clock to `shift` seconds after the date, or none when the real time is on
/// that side of it already.
bool TravelTo(Travel direction, int date, int shift = 0) {
    if (date == 0)
        return false;
    TimeManager& time = TimeManager::instance();
    // Summed in 64 bits so that it cannot overflow before it is clamped. With a date of 1000, a
    // shift of 1 and a real time of 900 the offset is 101: Forward travels 101 seconds, Back gets
    // 0.
    const int offset = TimeUtil::ClampSeconds(int64_t{date} + shift - time.GetServerTime(true));
    time.SetTimeTravelDuration(direction == Travel::Forward ? std::max(offset, 0) : std::min(offset, 0));
    return true;
}

} // namespace

// Zero in `kept` means not read yet, so a text that could not be parsed is tried, and warned
// about, again on the next call.
int BaseDatePrerequisite::ReadDate(std::string_view field, const std::string& text, int& kept) const {
    if (kept != 0 || !Require(field, text))
        return kept;
    if (const auto date = DateTime::Parse(text))
        kept = TimeHelper::ToServerTimestamp(TimeUtil::ToUnixTimestamp(*date));
    else
        Log::Warning("Cannot check {}; {} not valid \"{}\"", className(),
                     field == "date" ? "\"date\" field is" : "start or end date fields are", text);
    return kept;
}

bool StartPrerequisite::Check() const {
    return GetTimestamp() > 0 && Now() >= GetTimestamp();
}

bool StartPrerequisite::Force(bool pass) {
    return pass ? TravelTo(Travel::Forward, GetTimestamp())
                : TravelTo(Travel::Back, GetTimestamp(), -VALIDATION_PADDING);
}

bool EndPrerequisite::Check() const {
    return GetTimestamp() > 0 && Now() <= GetTimestamp();
}

bool EndPrerequisite::Force(bool pass) {
    // The end second itself still passes, so failing needs one second more.
    return pass ? TravelTo(Travel::Back, GetTimestamp(), -VALIDATION_PADDING)
                : TravelTo(Travel::Forward, GetTimestamp(), 1);
}

bool StartEndPrerequisite::Check() const {
    return GetStartTimestamp() > 0 && GetEndTimestamp() > 0 && IsWithinStartEndTimestamps(Now());
}

bool StartEndPrerequisite::IsWithinStartEndTimestamps(int timestamp) const {
    return GetStartTimestamp() <= timestamp && timestamp <= GetEndTimestamp();
}

bool StartEndPrerequisite::Force(bool pass) {
    return pass ? TravelTo(Travel::Forward, GetStartTimestamp()) : TravelTo(Travel::Forward, GetEndTimestamp(), 1);
}

bool TimerDatePrerequisite::Check() const {
    return GetTimestamp() > 0 && Require("key", key) &&
           ComparisonUtil::Compare(UserManager::instance().GetTimer(key, gameMode), GetTimestamp(), comparisonType);
}

bool TimerDatePrerequisite::Force(bool pass) {
    if (GetTimestamp() == 0 || key.empty())
        return false;
    // With the default GE, passing writes the date itself to the timer and failing writes one
    // second before it.
    const auto forced = ValidatableUtil::GetForcingValue(pass, GetTimestamp(), comparisonType);
    return forced && UserManager::instance().SetTimer(key, *forced, gameMode);
}

bool DaysOfWeekPrerequisite::Check() const {
    return Require("daysOfWeek", !daysOfWeek.empty()) &&
           Contains(daysOfWeek, static_cast<DayOfWeek>(TimeHelper::GetStudioDayOfWeek()));
}

bool DaysOfWeekPrerequisite::Force(bool pass) {
    const int today = TimeHelper::GetStudioDayOfWeek(true);
    // Looks from today up to six days ahead. If today is Friday (5) and only Monday is listed,
    // passing stops at 3, since (5 + 3) % 7 is 1, and travels three days. No day matches when
    // passing with an empty list or failing with a full one, and the clock is then left alone.
    for (int ahead = 0; ahead < DAYS_PER_WEEK; ++ahead) {
        if (Contains(daysOfWeek, static_cast<DayOfWeek>((today + ahead) % DAYS_PER_WEEK)) == pass) {
            TimeManager::instance().SetTimeTravelDuration(ahead * TimeUtil::SECONDS_PER_DAY);
            return true;
        }
    }
    return false;
}
