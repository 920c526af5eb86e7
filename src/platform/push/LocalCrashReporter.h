/*
 * Writes what the app tells the crash reporter into a journal in the given folder, each entry
 * tagged by kind: Log, Exception, Key or User. A custom key becomes a JSON object with one member,
 * so key and value stay together in one entry.
 */
#pragma once

#include "platform/Journal.h"
#include "platform/push/ICrashReporter.h"

/// Keeps what a crash report would carry in `crashes.jsonl`.
class LocalCrashReporter : public ICrashReporter {
public:
    LocalCrashReporter(const std::filesystem::path& folder, const Clock& clock)
        : m_journal(folder / "crashes.jsonl", clock) {}

    void Log(const std::string& message) override { m_journal.Append("Log", message); }
    void LogException(const std::string& description) override { m_journal.Append("Exception", description); }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        m_journal.Append("Key", Json::MakeObject({{key, value}}));
    }
    void SetUserId(const std::string& identifier) override { m_journal.Append("User", identifier); }

    const Journal& journal() const { return m_journal; }

private:
    Journal m_journal;
};
