// Title data, user data, the server time and the display name.
#include <climits>
#include <cmath>

#include "framework/platform/PlatformUtil.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "framework/time/TimeUtil.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/backend/PlayFabManager.h"

// Waits for the answer only while no title data is held. With a copy in memory the request ends
// once it is sent, the caller goes on with that copy, and the answer replaces it when it arrives.
RoutineHandle PlayFabManager::GetTitleData() {
    using TitleData = StringMap<std::string>;
    LogOnDevice("GetTitleData");
    BackendRequest& request = m_requests.getTitleData;
    const auto keep = [this](const TitleData& titleData) { m_login.titleData = titleData; };
    const auto send = [=, &request] { Service<IBackend>().GetTitleData(request.Reply<TitleData>(keep)); };
    return Send(request, {.send = send, .awaitAnswer = !m_login.titleData});
}

// The result points into the stored map, so it must not be kept across a login or a GetTitleData
// answer, both of which replace the map. It is null while no title data has been loaded.
const std::string* PlayFabManager::FindTitleData(const std::string& key) const {
    return m_login.titleData ? Lookup(*m_login.titleData, key) : nullptr;
}

// Without fresh, data already in memory is enough and the answer updates it later. Pass true when
// the next step depends on what the cloud holds now.
RoutineHandle PlayFabManager::GetUserData(bool fresh) {
    LogOnDevice("GetUserData");
    BackendRequest& request = m_requests.getUserData;
    const auto keep = [this](const UserDataResult& result) {
        LogOnDevice("Loaded from cloud. {}", result.dataVersion);
        m_login.userData = result.data;
        m_login.dataVersion = result.dataVersion;
    };
    const auto send = [=, &request] { Service<IBackend>().GetUserData(request.Reply<UserDataResult>(keep)); };
    return Send(request, {.send = send, .awaitAnswer = fresh || !m_login.userData});
}

RoutineHandle PlayFabManager::UpdateUserData(StringMap<std::string> data, std::vector<std::string> keysToRemove) {
    LogOnDevice("UpdateUserData");
    BackendRequest& request = m_requests.updateUserData;
    // The answer brings just a version number. The user data held in m_login is not touched by an
    // update.
    const auto keep = [this](std::uint32_t version) { m_login.dataVersion = version; };
    // The lambda owns the data and the keys and passes them on without moving them, so that a
    // retry sends the same content as the first attempt.
    auto send = [keep, &request, data = std::move(data), keysToRemove = std::move(keysToRemove)] {
        Service<IBackend>().UpdateUserData(data, keysToRemove, request.Reply<std::uint32_t>(keep));
    };
    return Send(request, {std::move(send)});
}

RoutineHandle PlayFabManager::GetServerTime() {
    BackendRequest& request = m_requests.getServerTime;
    const auto send = [this, &request] {
        // Cleared on each attempt, so after a failure the time reads as 0 and not as an old value.
        m_login.serverTime = 0;
        ExecuteCloudScript("getServerTime", {}, request.Reply<Json>(Guard(&PlayFabManager::OnGetServerTimeResult)));
    };
    return Send(request, {send});
}

void PlayFabManager::OnGetServerTimeResult(const Json& result) {
    // A server may give the time to the millisecond; the game counts whole seconds.
    const double seconds = std::floor(result["serverTime"].DoubleOr(0));
    // Converting a double that does not fit into an int is undefined, so the range is checked
    // first. A time outside it becomes 0, which counts as unknown and skips the retention check.
    m_login.serverTime = seconds >= INT_MIN && seconds <= INT_MAX ? static_cast<int>(seconds) : 0;
    if (m_login.serverTime > 0)
        TrackRetention();
}

// A login that created the account records the server time as the first login. Other logins
// compare against it, and a recorded time of 0 or less means that it is unknown. The comparison is
// strict: with a first login at 1000000, the event can go out from 1604801 on. The stored flag
// then keeps it from being sent again.
void PlayFabManager::TrackRetention() {
    if (m_login.newlyCreated) {
        PlayerPrefsHelper::SetInt(PLAYER_FIRST_LOGIN_TIMESTAMP, m_login.serverTime);
        return;
    }
    const int firstLogin = PlayerPrefsHelper::GetInt(PLAYER_FIRST_LOGIN_TIMESTAMP);
    if (firstLogin > 0 && m_login.serverTime - firstLogin > 7 * TimeUtil::SECONDS_PER_DAY &&
        !PlayerPrefsHelper::GetBool(PLAYER_HAS_SENT_D7_ADJUST_EVENT)) {
        Vazorodo::AnalyticsHelper::TrackCPEEvent("ADJUST_PLAYER_RETAINS_D7");
        PlayerPrefsHelper::SetBool(PLAYER_HAS_SENT_D7_ADJUST_EVENT, true);
    }
}

RoutineHandle PlayFabManager::UpdateUserTitleDisplayName(const std::string& newDisplayName,
                                                         std::function<void(const std::string&)> onSuccess) {
    BackendRequest& request = m_requests.updateDisplayName;
    // Keeps the name that the service returns, which need not be the one that was asked for.
    const auto keep = [this, onSuccess](const std::string& stored) {
        if (m_login.accountInfo)
            m_login.accountInfo->displayName = stored;
        if (onSuccess)
            onSuccess(stored);
    };
    const auto send = [=, &request] {
        Service<IBackend>().UpdateUserTitleDisplayName(newDisplayName, request.Reply<std::string>(keep));
    };
    return Send(request, {send});
}
