#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

/// Collects what is logged while it exists.
class LogCapture : public LogSink {
public:
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    void OnLog(LogLevel level, std::string_view message) override {
        (level == LogLevel::Info ? infos : level == LogLevel::Warning ? warnings : errors).emplace_back(message);
    }

    // Each answers what has come so far, and forgets it.
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
};
