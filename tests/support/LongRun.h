#pragma once

#include <cstdlib>
#include <string_view>

/// Whether the reliability tests run at full length, as `./check long` asks.
inline bool IsLongRun() {
    const char* value = std::getenv("THORNKEEP_LONG");
    return value && std::string_view(value) == "1";
}
