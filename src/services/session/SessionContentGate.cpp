// The session's side of the gate before the download of all content.
#include "content/bundles/AssetBundleManager.h"
#include "framework/config/JsonUtil.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/backend/PlayFabManager.h"
#include "services/diagnostics/LogManager.h"
#include "services/session/SessionConfig.h"
#include "services/session/SessionManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"

namespace {

/// The gate counter once a session has had all content.
constexpr int FULL_CONTENT_STEP = 2;

} // namespace

// The result of GetConfig() guards the read of m_config; without a config the gate has no
// prerequisites.
Prerequisites SessionManager::GetDLCGatePrerequisites() const {
    return GetConfig() ? m_config->fullDLCGatePrereqs : Prerequisites();
}

bool SessionManager::ShouldSendDLCGateLogs() const {
    return GetConfig() && m_config->sendDLCGateLogs;
}

// The common fields are read at the moment of the call, then the caller's extras are added to
// them.
void SessionManager::LogDLCGateMessage(std::string_view stackTrace, const StringMap<std::string>& extraFields) {
    AssetBundleManager& bundles = AssetBundleManager::instance();
    LogManager::Fields fields = {
        {"DLC_Counter", std::to_string(bundles.GetDLCGateCounter())},
        {"SessionID", sessionId()},
        {"PlayfabID", PlayFabManager::instance().playFabId()},
        {"AllBundlesLoaded", bundles.AreAllBundlesLoaded() ? "True" : "False"},
        {"DLCGatePrereqs", JsonUtil::SerializeObjectIndented(GetDLCGatePrerequisites())},
    };
    LogManager::AddFields(fields, extraFields);
    LogManager::instance().SendLog("DLCGateLog", stackTrace, LogManager::LogType::Log, fields);
}

// With all bundles loaded it sends an analytics event and settles the gate counter; otherwise it
// only works out why content is missing. Both paths end in a state text for the optional log.
void SessionManager::RecordFirstSessionWithFullDLC(std::string_view origin) {
    AssetBundleManager& bundles = AssetBundleManager::instance();
    std::string state;
    if (bundles.AreAllBundlesLoaded()) {
        // A counter of 1 makes this the first session with all content and is then raised to 2, so
        // the next session finds 2 and reports "following session". The event goes out in both
        // cases.
        const bool first = bundles.GetDLCGateCounter() < FULL_CONTENT_STEP;
        const std::string description =
            fmt::format("{}; {} player full DLC download on Session Id : {}",
                        origin.empty() ? "Unknown Origin" : origin, first ? "Existing" : "New", sessionId());
        Vazorodo::AnalyticsHelper::TrackTutorialEvent("DLC_Gate", description, FULL_CONTENT_STEP, true);
        // Raised only from below, so a higher counter is not lowered.
        if (first)
            bundles.SetDLCGateCounter(FULL_CONTENT_STEP);
        state = first ? "Full DLC Download same session" : "Full DLC Download following session";
    } else {
        // Tells a closed gate from a download that is still incomplete although the gate's
        // conditions are met.
        const bool met = PrerequisiteHelper::CheckPrerequisites(GetDLCGatePrerequisites());
        state = fmt::format("Failed to start session with all asset bundles; {}",
                            met ? "DLC gate prereqs are met" : "prereqs not met");
    }
    // DLC_Counter is read after any raise above, so the state text is what marks a first full
    // session.
    if (ShouldSendDLCGateLogs())
        LogDLCGateMessage(LogManager::CurrentStackTrace(), {{"State", state}});
}
