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
    return fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60);
}

std::string TimeUtil::FormatCalendarRemaining(int seconds, int displayPrecision, bool leadingZeros) {
    const int days = seconds / SECONDS_PER_DAY;
    std::string text = days > 0 ? fmt::format("{}d", days) : "";
    int parts = days > 0 ? 1 : 0;
    for (const auto& [value, unit] :
         {std::pair{seconds / 3600 % 24, 'h'}, {seconds / 60 % 60, 'm'}, {seconds % 60, 's'}})
        if (value > 0 && (displayPrecision <= 0 || parts < displayPrecision)) {
            text += fmt::format(" {:0{}}{}", value, leadingZeros ? 2 : 1, unit);
            ++parts;
        }
    return text;
}
