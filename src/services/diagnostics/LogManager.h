#pragma once

#include "engine/core/Collections.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Throttle.h"
#include "framework/managers/BaseManager.h"

#include <deque>
#include <source_location>

/// Sends errors, and the records of other parts, to the remote log with the player's last steps. Throttled, so that
/// a storm of errors floods neither the device nor the service. Survives a hard restart.
class LogManager : public BaseManager<LogManager>, private LogSink {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };
    using Fields = StringMap<std::string>;

    static constexpr std::size_t MAX_BREADCRUMBS = 10;
    static constexpr std::size_t MAX_BREADCRUMB_SIZE = 60;
    static constexpr int MAX_CONNECTIONS = 5;
    static constexpr int MAX_ERROR_LOGS_WITHIN_INTERVAL = 5;
    static constexpr int MAX_ERROR_THROTTLES = 5;
    static constexpr double MAX_ERROR_LOGS_INTERVAL = 30;

    /// The place of the call, which is what a record has for a stack trace.
    static std::string CurrentStackTrace(std::source_location where = std::source_location::current());
    /// Adds each of `extra` whose name is not taken, and warns of the others.
    static void AddFields(Fields& fields, const Fields& extra);

    /// Remote logging stays off unless the environment's "loggly" node gives a "url", a "token" and a "tag".
    void Initialize();
    Routine Reset();

    void SendLog(std::string_view message, std::string_view stackTrace, LogType type, const Fields& extraFields = {});
    void DumpObjectRemote(const Json& object, const Fields& extraFields = {});

    void AddBreadcrumb(std::string_view breadcrumb);
    /// Newest first, joined with commas.
    std::string GetBreadcrumbs() const;
    void SetBrowserAgent(std::string agent);

    int numConnections() const { return m_numConnections; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLog(LogLevel level, std::string_view message) override;

    Fields BuildFields(std::string_view message, std::string_view stackTrace, LogType type) const;
    Routine Upload(WebRequest request);

    std::string m_url;
    std::deque<std::string> m_breadcrumbs;
    std::string m_browserAgent;
    int m_numConnections = 0;
    /// Begins a new window of the error cap every interval of real time.
    Throttle m_interval = Throttle::Realtime();
    bool m_throttled = false;
    int m_errorIntervalCount = 0;
    int m_errorThrottleCount = 0;
};
