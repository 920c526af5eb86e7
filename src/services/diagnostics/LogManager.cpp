/*
 * Posts errors and explicit records to a remote log, together with details of the device, build
 * and player. Error lines arrive through OnLog, and RemoteLog's events bring errors and
 * breadcrumbs; all records meet in SendLog, which applies the limits, builds the fields and starts
 * an Upload. OnUpdate opens a new window every 30 seconds and reports when records were held back.
 * SendLog, Upload and OnUpdate share the counters, so a change to one must keep the others in
 * step. An empty m_url switches all sending off.
 */
#include "services/diagnostics/LogManager.h"

#include "content/bundles/AssetBundleManager.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/game/RemoteLog.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/performance/PerformanceManager.h"
#include "framework/platform/BuildManifest.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/platform/SystemInfoHelper.h"
#include "platform/device/IDevice.h"
#include "services/backend/PlayFabManager.h"
#include "services/diagnostics/CrashReportManager.h"
#include "services/publisher/PellavanceManager.h"
#include "services/session/SessionManager.h"

DESCRIBE_MANAGER(LogManager);
DESCRIBE_ENUM(LogManager::LogType, Error, Assert, Warning, Log, Exception);

namespace {

const std::string NOT_AVAILABLE = "N/A";

// Cuts UTF-8 text after `count` characters without splitting one. Bytes of the form 10xxxxxx
// continue a character and are not counted. With "aéb" and a count of 2, 'a' and the first byte of
// 'é' use up the count, the second byte of 'é' is passed over, and the cut falls before 'b', which
// leaves "aé".
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (const bool startsCharacter = (text[i] & 0xC0) != 0x80; startsCharacter && count-- == 0)
            return text.substr(0, i);
    return text;
}

std::string ReadUploadUrl(const Json& config) {
    const std::string root = config["url"].StringOr();
    const std::string token = config["token"].StringOr();
    const std::string tag = config["tag"].StringOr();
    // The first match is the one reported, so a missing config is not described as a missing
    // token. An empty url also yields an empty result, but without a warning.
    const char* missing = config.isNull() ? "config is missing"
                          : token.empty() ? "token is null"
                          : tag.empty()   ? "tag is null"
                                          : nullptr;
    if (missing)
        Log::Warning("Loggly {}. Remote logging will be disabled.", missing);
    return missing || root.empty() ? "" : fmt::format("{}/inputs/{}/tag/{}/", root, token, tag);
}

} // namespace

std::string LogManager::CurrentStackTrace(std::source_location where) {
    return RemoteLog::StackTrace(where);
}

// A name that is taken keeps its old value, so in SendLog the record's own fields win over the
// caller's extras. The warning cannot start another record, since OnLog passes on errors alone.
void LogManager::AddFields(Fields& fields, const Fields& extra) {
    for (const auto& [name, value] : extra)
        if (!fields.try_emplace(name, value).second)
            Log::Warning("Log field already exists {}", name);
}

void LogManager::OnCreate() {
    SetDontDestroyOnLoad();
    Listen(RemoteLog::breadcrumbEvent, &LogManager::AddBreadcrumb);
    // Unlike the lines that reach OnLog, these errors bring their own stack trace and fields.
    Listen(RemoteLog::errorEvent, [this](std::string_view message, std::string_view stackTrace, const Fields& fields) {
        SendLog(message, stackTrace, LogType::Error, fields);
    });
}

void LogManager::Initialize() {
    // The exchange makes later calls do nothing until Reset clears the flag, which is how the
    // address gets read again.
    if (!std::exchange(m_initialized, true))
        m_url = ReadUploadUrl(EnvironmentManager::instance().GetConfigValue("loggly"));
}

// Lifts the stop that too many throttled windows bring about. m_numConnections is left as it is,
// because Upload takes its own request off at the end, and zeroing the count here could drive it
// below zero.
Routine LogManager::Reset() {
    m_initialized = false;
    m_errorIntervalCount = 0;
    m_errorThrottleCount = 0;
    m_interval = Throttle::Realtime();
    Initialize();
    co_return;
}

void LogManager::OnUpdate() {
    if (m_url.empty() || !m_interval.Every(MAX_ERROR_LOGS_INTERVAL))
        return;
    // Cleared before the notice below is sent, or a full window would refuse it. The notice then
    // takes one of the five places in the new window.
    m_errorIntervalCount = 0;
    if (!m_throttled)
        return;
    // Counts windows in which something was held back. Notices go out with counts 1 to 4; at 5
    // SendLog refuses everything, this notice included, until Reset.
    ++m_errorThrottleCount;
    SendLog("Error logs are throttled.", CurrentStackTrace(), LogType::Error,
            {{"NumConnections", std::to_string(m_numConnections)},
             {"ThrottleCount", std::to_string(m_errorThrottleCount)}});
    // Cleared after SendLog, which sets the flag itself when all connections are busy; a refused
    // notice therefore does not mark the new window as throttled.
    m_throttled = false;
}

void LogManager::OnLog(LogLevel level, std::string_view message) {
    // Error lines carry no stack trace, and the type is told from the "Exception: " prefix of the
    // text.
    if (level == LogLevel::Error && alive())
        SendLog(message, {}, message.starts_with("Exception: ") ? LogType::Exception : LogType::Error);
}

void LogManager::SendLog(std::string_view message, std::string_view stackTrace, LogType type,
                         const Fields& extraFields) {
    // These refusals last until a Reset, so they do not set m_throttled; the ones below pass with
    // time and are reported by OnUpdate. The limits hold for every type, including the dumps of
    // DumpObjectRemote.
    if (m_url.empty() || m_errorThrottleCount >= MAX_ERROR_THROTTLES)
        return;
    if (m_numConnections >= MAX_CONNECTIONS || m_errorIntervalCount >= MAX_ERROR_LOGS_WITHIN_INTERVAL) {
        m_throttled = true;
        return;
    }
    ++m_errorIntervalCount;
    // Raised before the fields are built, so "Conns" includes this record. Upload lowers it again,
    // so a return between here and StartRoutine would use up a connection for good.
    ++m_numConnections;

    Fields fields = BuildFields(message, stackTrace, type);
    AddFields(fields, extraFields);
    StartRoutine(Upload(WebRequest::Post(m_url, fields.values_container())));
}

void LogManager::DumpObjectRemote(const Json& object, const Fields& extraFields) {
    SendLog(object.Dump(), {}, LogType::Log, extraFields);
}

// The request is taken by value so that it lives in the coroutine while it is polled. The outcome
// is not looked at: a failed record is not sent again.
Routine LogManager::Upload(WebRequest request) {
    co_await Until([&] { return request.Poll(); });
    --m_numConnections;
}

// An error may come while the scene is being taken down, so no manager is created here.
LogManager::Fields LogManager::BuildFields(std::string_view message, std::string_view stackTrace, LogType type) const {
    const BuildManifest& build = BuildManifest::GetLocalManifest();
    // Each manager is asked for with exists() before instance(), and values that need a ready
    // publisher or a login fall back to "N/A".
    const auto* publisher = PellavanceManager::exists() ? &PellavanceManager::instance() : nullptr;
    const bool publisherReady = publisher && publisher->IsReady();
    const bool loggedIn = PlayFabManager::exists() && PlayFabManager::instance().IsClientLoggedIn();

    Fields fields = {
        {"Message", std::string(message)},
        {"StackTrace", std::string(stackTrace)},
        {"Type", EnumName(type)},
        {"Breadcrumbs", GetBreadcrumbs()},
        {"Conns", std::to_string(m_numConnections)},
        {"DeviceModel", Vazorodo::SystemInfoHelper::deviceModel()},
        {"OS", Service<IDevice>().info().operatingSystem},
        {"Platform", Vazorodo::SystemInfoHelper::platform()},
        {"Version", Vazorodo::SystemInfoHelper::bundleVersion()},
        {"BuildNumber", build.buildNumber},
        {"BuildTarget", build.cloudBuildTargetName},
        {"BuildProject", build.projectId},
        {"DLCVersion", AssetBundleManager::exists() ? AssetBundleManager::instance().cachedDLCVersion() : ""},
        {"PellavanceUserId", publisherReady ? std::to_string(publisher->userId()) : NOT_AVAILABLE},
        {"PellavanceUserName", publisherReady ? publisher->username() : NOT_AVAILABLE},
        {"PlayFabId", loggedIn ? PlayFabManager::instance().playFabId() : NOT_AVAILABLE},
        {"AverageFPS",
         fmt::format("{}", PerformanceManager::exists() ? PerformanceManager::instance().averageFPS() : 0)},
        {"psid", publisher ? publisher->GetSessionId() : PellavanceManager::NO_SESSION_ID},
        {"sid", SessionManager::sessionId()},
    };
    if (Vazorodo::PlatformUtil::isWeb())
        fields["Agent"] = m_browserAgent;
    return fields;
}

void LogManager::AddBreadcrumb(std::string_view breadcrumb) {
    // The newest is at the front, so the oldest leaves from the back. Room is made before the new
    // one goes in, which keeps the deque at ten or fewer.
    if (m_breadcrumbs.size() == MAX_BREADCRUMBS)
        m_breadcrumbs.pop_back();
    m_breadcrumbs.emplace_front(FirstCharacters(breadcrumb, MAX_BREADCRUMB_SIZE));
    CrashReportManager::instance().Log("breadcrumb: " + m_breadcrumbs.front());
}

std::string LogManager::GetBreadcrumbs() const {
    std::string joined;
    // Compares addresses, not text, so a repeated breadcrumb still gets its comma: the steps A, B,
    // B give "B,B,A".
    for (const std::string& breadcrumb : m_breadcrumbs)
        joined += &breadcrumb == &m_breadcrumbs.front() ? breadcrumb : "," + breadcrumb;
    return joined;
}

void LogManager::SetBrowserAgent(std::string agent) {
    Log::Info("Browser Agent: {}", agent);
    m_browserAgent = std::move(agent);
}
