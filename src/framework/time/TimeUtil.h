#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

namespace TimeUtil {

inline constexpr int SECONDS_PER_DAY = 86400;

inline DateTime GetUnixDateTime() {
    return {};
}

/// Brings a sum or difference of times, made in 64 bits, back into the 32 that are saved.
int ClampSeconds(int64_t seconds);
int ToUnixTimestamp(DateTime date);
int GetDeviceTime();
/// The moment as the device's wall clock shows it.
DateTime GetLocalDateTime(int unixSeconds);

/// "1:05"; whole hours are not shown.
std::string FormatClockRemaining(int seconds);

} // namespace TimeUtil
