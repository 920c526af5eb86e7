/*
 * Reads the system's clocks through POSIX calls, as seconds in a double.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace {

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

double SystemClock::UnixTime() const {
    return Read(CLOCK_REALTIME);
}

double SystemClock::Monotonic() const {
    return Read(CLOCK_MONOTONIC);
}

int SystemClock::UtcOffset() const {
    // The offset is the one in force now, so it follows daylight saving; two hours ahead of UTC
    // gives 7200.
    const auto now = static_cast<time_t>(UnixTime());
    tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}
