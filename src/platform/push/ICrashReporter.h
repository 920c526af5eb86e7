#pragma once

#include <string>

/// The crash-reporting SDK: what it is told goes along with the next crash.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::string& description) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
};
