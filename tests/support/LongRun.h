#pragma once

#include <cstdlib>
#include <string_view>

/// Whether the reliability tests run at full length, as `./check long` asks.
inline bool IsLongRun() {
    const char* value = std::getenv("THORNKEEP_LONG");
    return value && std::string_view(value) == "1";
}

/// Whether the tests of faults that are known and not mended yet run, and fail, as `THORNKEEP_KNOWN_FAULTS=1` asks.
inline bool RunKnownFaults() {
    const char* value = std::getenv("THORNKEEP_KNOWN_FAULTS");
    return value && std::string_view(value) == "1";
}
