/*
 * Passes messages, exceptions, keys and the user's identity on to the crash reporter, if there is
 * one to take them. Every forwarding method asks FindReporter first and drops its call when that
 * returns null; nothing is queued for later.
 */
#include "services/diagnostics/CrashReportManager.h"

#include "framework/managers/ManagerRegistry.h"
#include "platform/push/ICrashReporter.h"
#include "services/ProcessState.h"

DESCRIBE_MANAGER(CrashReportManager);

bool CrashReportManager::CheckInitialized() const {
    // The flag belongs to the process, not to this manager, so it does not depend on the manager's
    // own initialization.
    return ProcessState::Get().pushSdkStarted;
}

ICrashReporter* CrashReportManager::FindReporter() const {
    return CheckInitialized() && enabled() ? &Service<ICrashReporter>() : nullptr;
}

void CrashReportManager::Log(const std::string& message) {
    if (ICrashReporter* reporter = FindReporter())
        reporter->Log(message);
}

void CrashReportManager::LogException(const std::exception& exception) {
    // The reporter receives the text of what(), not the exception's type.
    if (ICrashReporter* reporter = FindReporter())
        reporter->LogException(exception.what());
}

void CrashReportManager::SetKeyValue(const std::string& key, const std::string& value) {
    if (ICrashReporter* reporter = FindReporter())
        reporter->SetCustomKey(key, value);
}

void CrashReportManager::SetUserIdentifier(const std::string& identifier) {
    if (ICrashReporter* reporter = FindReporter())
        reporter->SetUserId(identifier);
}
