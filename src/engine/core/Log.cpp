/*
 * Sends each log line to standard error, if the echo flag and the lowest level let it, and then to
 * the registered sinks whatever those settings are. One process-wide state holds the sinks, the
 * settings and the warnings already given.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

struct LogState {
    std::vector<LogSink*> sinks;
    bool echo = true;
    LogLevel lowest = LogLevel::Info;
    std::set<std::string, std::less<>> warningsGiven;
};

LogState& State() {
    static auto* state = new LogState; // outlives the statics that log while they are destroyed
    return *state;
}

} // namespace

LogSink::LogSink() {
    State().sinks.push_back(this);
}

LogSink::~LogSink() {
    std::erase(State().sinks, this);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (state.echo && level >= state.lowest) {
        constexpr const char* LABELS[] = {"info", "warning", "error"};
        std::fputs(fmt::format("[{}] {}\n", LABELS[static_cast<int>(level)], message).c_str(), stderr);
    }
    // An index stays usable if a sink's OnLog registers another sink and the vector reallocates;
    // an iterator would not.
    for (size_t i = 0; i < state.sinks.size(); ++i)
        state.sinks[i]->OnLog(level, message);
}

void Log::WarningOnce(std::string_view message) {
    // The set reports an insertion only for a text it does not hold yet, so a repeat ends here.
    if (State().warningsGiven.emplace(message).second)
        Warning(message);
}

void Log::ForgetWarningsGiven() {
    State().warningsGiven.clear();
}

void Log::SetConsole(bool echo, LogLevel lowest) {
    State().echo = echo;
    State().lowest = lowest;
}

void Log::Exception(const std::exception& exception) {
    Error("Exception: {}", exception.what());
}
