/*
 * Narrows times to 32-bit seconds by saturating instead of wrapping, reads the device clock and
 * writes out a countdown.
 */
#include "framework/time/TimeUtil.h"

#include <climits>

#include "engine/scene/Scene.h"

int TimeUtil::ClampSeconds(int64_t seconds) {
    return static_cast<int>(std::clamp<int64_t>(seconds, INT_MIN, INT_MAX));
}

int TimeUtil::ToUnixTimestamp(DateTime date) {
    return static_cast<int>(std::clamp<double>(date.unixSeconds, INT_MIN, INT_MAX));
}

int TimeUtil::GetDeviceTime() {
    return ToUnixTimestamp({Service<Clock>().UnixTime()});
}

DateTime TimeUtil::GetLocalDateTime(int unixSeconds) {
    return {static_cast<double>(unixSeconds) + Service<Clock>().UtcOffset()};
}

std::string TimeUtil::FormatClockRemaining(int seconds) {
    seconds = std::max(seconds, 0);
    // Minutes wrap at the hour, so 3,665 seconds give 1:05, just as 65 do; negative input gives
    // 0:00.
    return fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60);
}
