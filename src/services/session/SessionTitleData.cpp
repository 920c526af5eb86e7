// What the backend says from outside: the operators' switches, and the time.
#include "engine/core/Text.h"
#include "framework/platform/SystemInfoHelper.h"
#include "framework/time/TimeManager.h"
#include "framework/util/VersionUtil.h"
#include "services/backend/PlayFabManager.h"
#include "services/session/SessionConfig.h"
#include "services/session/SessionManager.h"

namespace {

bool IsSwitchOn(const std::string& key) {
    const std::string* value = PlayFabManager::instance().FindTitleData(key);
    return value && AsciiLower(*value) == "true";
}

/// The "version" and "url" that the operators ask of this platform; null when they ask nothing.
Json FindRequiredVersion() {
    const std::string* text = PlayFabManager::instance().FindTitleData("ClientVersion");
    if (!text)
        return {};
    try {
        const Json versions = Json::Parse(*text);
        if (versions.isObject())
            return versions[Vazorodo::SystemInfoHelper::platform()];
    } catch (const JsonError&) {
        // Reported below, like a value of the wrong shape.
    }
    Log::Error("Failed to deserialize ClientVersion.");
    return {};
}

} // namespace

void SessionManager::PollTitleData() {
    const float period = m_config ? m_config->pollTitleDataPeriod : 0;
    if (period <= 0 || !PlayFabManager::instance().IsEnabled() || !m_titleDataPolls.Every(period))
        return;
    StartRoutine(RefreshTitleData(true));
}

// The request ends as soon as it is sent, so each poll checks what the one before it brought.
Routine SessionManager::RefreshTitleData(bool sendRequest) {
    PlayFabManager& backend = PlayFabManager::instance();
    const BackendRequest& request = backend.requests().getTitleData;
    if (sendRequest && co_await backend.GetTitleData() && request.error())
        co_return HandlePlayFabError(request.error());

    if (IsSwitchOn("AppDown"))
        co_return DisplayRestartAlert("AppDown");
    const Json required = FindRequiredVersion();
    const std::string version = required["version"].StringOr();
    if (!VersionUtil::MeetsOrExceedsVersion(version, Vazorodo::SystemInfoHelper::bundleVersion()))
        DisplayAppUpdateAlert(version, required["url"].StringOr());
}

bool SessionManager::IsRemoteABTestingEnabled() const {
    return IsSwitchOn("EnableRemoteABTesting");
}

Routine SessionManager::RefreshServerTime() {
    PlayFabManager& backend = PlayFabManager::instance();
    co_await backend.GetServerTime();
    if (backend.serverTime() > 0)
        co_return TimeManager::instance().SetServerTime(backend.serverTime());

    const std::optional<BackendError> error = backend.requests().getServerTime.error();
    if (!error)
        Log::Error("Server time is invalid.");
    HandlePlayFabError(error);
}
