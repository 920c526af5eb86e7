/*
 * Formats a call's place as function name and line number, without the file name.
 */
#include "framework/game/RemoteLog.h"

#include <fmt/core.h>

std::string RemoteLog::StackTrace(std::source_location where) {
    return fmt::format("{}, line {}", where.function_name(), where.line());
}
