/*
 * Converts between server time and studio time, and works out elapsed, remaining and upcoming
 * times. Studio time is TimeManager's server time plus an offset from the config, so dividing it
 * by a day's seconds finds the studio's midnights. Results go back to server time before they are
 * compared or returned as expirations. Without a config, the offset and the reset time are zero.
 */
#include "framework/util/TimeHelper.h"

#include "framework/config/ConfigManager.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"

namespace Vazorodo::TimeHelper {
namespace {

using TimeUtil::ClampSeconds;
using TimeUtil::SECONDS_PER_DAY;

constexpr int DAYS_PER_WEEK = 7;

int64_t ServerTime(bool ignoreTimeTravel = false) {
    return TimeManager::instance().GetServerTime(ignoreTimeTravel);
}

/// That time of the studio's day `daysAgo`, or one period later if it has passed.
int NextServerTime(int daysAgo, TimeSpan studioTimeOfDay, int periodDays) {
    // The division drops the time of day: at 200,000 with `daysAgo` 1, (2 - 1) * 86,400 is
    // yesterday's midnight.
    const int64_t midnight = (int64_t{GetStudioTime()} / SECONDS_PER_DAY - daysAgo) * SECONDS_PER_DAY;
    const int64_t moment =
        ToServerTimestamp(TimeUtil::ToUnixTimestamp(DateTime{static_cast<double>(midnight)} + studioTimeOfDay));
    // A moment equal to the current time is not moved on.
    return ClampSeconds(moment < ServerTime() ? moment + periodDays * SECONDS_PER_DAY : moment);
}

} // namespace

std::shared_ptr<TimeConfig> GetConfig() {
    return ConfigManager::instance().GetConfig<TimeConfig>();
}

TimeSpan GetStudioTimeOffset() {
    const auto config = GetConfig();
    return config ? config->studioTimeOffset : TimeSpan{};
}

int GetStudioTimeOffsetSeconds() {
    return static_cast<int>(GetStudioTimeOffset().totalSeconds);
}

TimeSpan GetDailyResetTimeSpan() {
    const auto config = GetConfig();
    return config ? config->dailyResetTime : TimeSpan{};
}

DateTime GetServerDateTime(bool ignoreTimeTravel) {
    return {static_cast<double>(ServerTime(ignoreTimeTravel))};
}

int GetStudioTime(bool ignoreTimeTravel) {
    return ToStudioTimestamp(TimeManager::instance().GetServerTime(ignoreTimeTravel));
}

DateTime GetStudioDateTime(bool ignoreTimeTravel) {
    return {static_cast<double>(GetStudioTime(ignoreTimeTravel))};
}

int GetStudioDayOfWeek(bool ignoreTimeTravel) {
    return GetStudioDateTime(ignoreTimeTravel).ToCivil().weekday;
}

int ToServerTimestamp(int studioTimestamp) {
    // A stamp of 0 or less gives 0, without the offset.
    return studioTimestamp > 0 ? ClampSeconds(int64_t{studioTimestamp} - GetStudioTimeOffsetSeconds()) : 0;
}

int ToStudioTimestamp(int serverTimestamp) {
    return serverTimestamp > 0 ? ClampSeconds(int64_t{serverTimestamp} + GetStudioTimeOffsetSeconds()) : 0;
}

int GetTimeElapsedSinceEvent(int eventTime) {
    // Negative while the event is still ahead.
    return ClampSeconds(ServerTime() - eventTime);
}

int GetTimeRemainingUntilEvent(int eventTime) {
    return ClampSeconds(eventTime - ServerTime());
}

int64_t GetTimeSinceGameStart() {
    const TimeSpan sinceYearOne = DateTime{Service<Clock>().UnixTime()} - DateTime::FromCivil({.year = 1});
    // Milliseconds since year one, so startTime must count from there too.
    return static_cast<int64_t>(sinceYearOne.totalSeconds * 1000) - TimeManager::instance().startTime();
}

int GetDailyExpirationServerTime(TimeSpan studioTimeOfDay) {
    return NextServerTime(0, studioTimeOfDay, 1);
}

int GetWeeklyExpirationServerTime(int studioDayOfWeek, TimeSpan studioTimeOfDay) {
    // Days back to the latest such weekday. On weekday 1 with 5 wanted, (1 - 5 + 7) % 7 = 3; that
    // moment has passed, so NextServerTime adds a week. A wanted 7 counts as 0.
    const int daysAgo = (GetStudioDayOfWeek() - studioDayOfWeek % DAYS_PER_WEEK + DAYS_PER_WEEK) % DAYS_PER_WEEK;
    return NextServerTime(daysAgo, studioTimeOfDay, DAYS_PER_WEEK);
}

} // namespace Vazorodo::TimeHelper
