// The client's life cycle, and the two calls that are never repeated.
#include "services/backend/PlayFabManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/platform/SystemInfoHelper.h"
#include "services/session/SessionManager.h"

DESCRIBE_MANAGER(PlayFabManager);

Routine PlayFabManager::PreInitialize() {
    m_config = ConfigManager::instance().GetConfig<PlayFabConfig>();
    // A missing config stops the manager's routines without a message, whereas a missing "playfab"
    // node below ends in Abort with one.
    if (!m_config)
        co_return StopAllRoutines();
    m_environment = EnvironmentManager::instance().GetConfigValue("playfab");
    if (m_environment.isNull())
        co_return Abort("Failed to load playfab environment config.");
    co_await NextFrame();
}

Routine PlayFabManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    // The title id must reach the backend before m_initialized is set, because that flag is what
    // lets IsClientLoggedIn ask the backend.
    Service<IBackend>().SetTitleId(m_environment["titleId"].StringOr());
    m_enableInEditor = m_environment["enableInEditor"].BoolOr(false);
    m_initialized = true;
    co_await NextFrame();
}

void PlayFabManager::Reset() {
    StopAllRoutines();
    // The requests are listed by hand: one that is added to Requests must be added here too, or it
    // would keep its state through a Reset.
    Requests& all = m_requests;
    for (BackendRequest* request :
         {&all.login, &all.linkCustomId, &all.linkPellavance, &all.unlinkCustomId, &all.unlinkPellavance,
          &all.getTitleData, &all.getUserData, &all.updateUserData, &all.getServerTime, &all.updateDisplayName,
          &all.getLeaderboard, &all.getLeaderboardAroundPlayer, &all.getLeaderboardByName,
          &all.getPlayerLeaderboardTier, &all.updatePlayerLeaderboardTier, &all.updatePlayerStatistics})
        request->Reset();
    m_login = {};
    m_initialized = false;
}

bool PlayFabManager::IsEnabled() const {
    // In the editor this is false until Initialize has read the setting.
    return !Vazorodo::PlatformUtil::isEditor() || m_enableInEditor;
}

bool PlayFabManager::IsClientLoggedIn() const {
    return m_initialized && Service<IBackend>().IsClientLoggedIn();
}

// Title data is exempt from the initialization check, so it can be asked for while the manager is
// still starting. That is also why a missing m_config is replaced by a default PlayFabConfig. A
// refused request gives an empty handle.
RoutineHandle PlayFabManager::Send(BackendRequest& request, BackendRequest::Attempts attempts) {
    if (&request != &m_requests.getTitleData && NotInitialized())
        return {};
    return request.Start(*this, m_config ? *m_config : PlayFabConfig(), std::move(attempts));
}

void PlayFabManager::ExecuteCloudScript(const std::string& functionName, const Json& parameters,
                                        BackendReply<Json> reply) {
    // Shared by both ways to fail, a call that did not get through and a script that reported an
    // error, so the caller has one onError for the two.
    const auto fail = [onError = reply.onError](const BackendError& error) {
        LogBackendError(error, "ExecuteCloudScript", 1);
        if (onError)
            onError(error);
    };
    const auto finish = [fail, onSuccess = reply.onSuccess](const CloudScriptResult& answer) {
        // The call itself can succeed while the script fails. Such an answer becomes a ScriptError
        // with status 200, and onSuccess is not called. An answer that is no object, such as the
        // number 5, still counts as success but arrives as a null Json.
        if (answer.error)
            fail({BackendErrorCode::ScriptError, *answer.error, 200, "OK"});
        else if (onSuccess)
            onSuccess(answer.functionResult.isObject() ? answer.functionResult : Json());
    };
    Service<IBackend>().ExecuteCloudScript(functionName, parameters, {Guard(finish), Guard(fail)});
}

void PlayFabManager::WritePlayerEvent(const std::string& eventName, Json body) {
    LogOnDevice("WritePlayerEvent");
    if (!IsEnabled() || NotInitialized())
        return;
    body.Set("Version", Vazorodo::SystemInfoHelper::bundleVersion());
    body.Set("DeviceModel", Vazorodo::SystemInfoHelper::deviceModel());
    body.Set("Platform", Vazorodo::SystemInfoHelper::platform());
    body.Set("SessionId", SessionManager::sessionId());

    const auto onError = [this](const BackendError& error) {
        LogBackendError(error, "WritePlayerEvent", 1);
        // Kept with the login, so Reset forgets it too.
        m_login.writePlayerEventError = error;
    };
    Service<IBackend>().WritePlayerEvent(eventName, body, {.onError = Guard(onError)});
}
