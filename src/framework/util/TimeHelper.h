#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/DateTime.h"
#include "framework/time/TimeConfig.h"

/// Studio time: server time shifted by a configured offset, so that daily and weekly resets come at the same moment
/// for every player. Times are unix seconds, and 0 stands for no time.
namespace Vazorodo::TimeHelper {

std::shared_ptr<TimeConfig> GetConfig();
TimeSpan GetStudioTimeOffset();
int GetStudioTimeOffsetSeconds();
TimeSpan GetDailyResetTimeSpan();

DateTime GetServerDateTime(bool ignoreTimeTravel = false);
int GetStudioTime(bool ignoreTimeTravel = false);
DateTime GetStudioDateTime(bool ignoreTimeTravel = false);
/// 0 is Sunday.
int GetStudioDayOfWeek(bool ignoreTimeTravel = false);

int ToServerTimestamp(int studioTimestamp);
int ToStudioTimestamp(int serverTimestamp);

/// Both are negative on the other side of the moment.
int GetTimeElapsedSinceEvent(int eventTime);
int GetTimeRemainingUntilEvent(int eventTime);
/// Milliseconds, by the device's clock.
int64_t GetTimeSinceGameStart();

/// The server time, now or later, at which the studio's clock next shows that time.
int GetDailyExpirationServerTime(TimeSpan studioTimeOfDay);
int GetWeeklyExpirationServerTime(int studioDayOfWeek, TimeSpan studioTimeOfDay);

} // namespace Vazorodo::TimeHelper

namespace TimeHelper = Vazorodo::TimeHelper;
