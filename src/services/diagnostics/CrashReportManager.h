#pragma once

#include "framework/managers/BaseManager.h"

class ICrashReporter;

/// The facade of the crash-reporting SDK. Does nothing until the SDK has started.
class CrashReportManager : public BaseManager<CrashReportManager> {
public:
    bool CheckInitialized() const;

    void Log(const std::string& message);
    void LogException(const std::exception& exception);
    void SetKeyValue(const std::string& key, const std::string& value);
    void SetUserIdentifier(const std::string& identifier);
    void SetUserName(const std::string& name) { SetKeyValue("userName", name); }

private:
    ICrashReporter* FindReporter() const;
};
