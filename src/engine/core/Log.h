#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include <fmt/core.h>

enum class LogLevel { Info, Warning, Error };

/// Hears every log line for as long as it exists.
class LogSink {
public:
    LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    virtual ~LogSink();

    virtual void OnLog(LogLevel level, std::string_view message) = 0;
};

/// Each level takes a finished text, or a format with its arguments.
namespace Log {

void Write(LogLevel level, std::string_view message);

/// Lines below this level, or all lines when `echo` is off, reach the sinks but not standard error.
void SetConsole(bool echo, LogLevel lowest = LogLevel::Info);

inline void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

/// A warning about a state that the game meets again and again, such as a button that the layout lacks: it is logged
/// the first time that its text comes in a start, and dropped after that.
void WarningOnce(std::string_view message);
/// Begins a start, in which each text of `WarningOnce` is logged once more.
void ForgetWarningsGiven();

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void WarningOnce(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    WarningOnce(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// Logs an error that begins "Exception: ".
void Exception(const std::exception& exception);

} // namespace Log

/// Runs a handler; an exception that leaves it is logged and the game goes on.
template <class Handler>
void RunLogged(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}
