// Logins, and the links between an account and the identities that open it.
#include "framework/platform/PlatformUtil.h"
#include "services/backend/PlayFabManager.h"
#include "services/diagnostics/CrashReportManager.h"
#include "services/diagnostics/LogManager.h"

namespace {

// Builds the callback that runs once the attempts are over. The request clears its error before
// each attempt, so an error that is set at this point belongs to the last one, and the caller
// hears a single result however many attempts there were. The request is held by reference and
// must outlive the callback, as the members of m_requests passed here do.
Action ReportEnd(const BackendRequest& request, Action onSuccess, PlayFabManager::ErrorCallback onError) {
    return [&request, onSuccess, onError] {
        // A copy, because the callback may reset the client.
        const std::optional<BackendError> error = request.error();
        if (error && onError)
            onError(*error);
        else if (!error && onSuccess)
            onSuccess();
    };
}

} // namespace

// The custom id logins and LoginWithPellavance share m_requests.login, so one of them cannot start
// while another is pending.
RoutineHandle PlayFabManager::LoginWithCustomId(const std::string& customId, bool createAccount) {
    LogOnDevice("LoginWithCustomId");
    const auto send = [=, this] {
        // Stored when the attempt is sent, so the id is kept even if the login then fails.
        m_login.customId = customId;
        Service<IBackend>().LoginWithCustomID(customId, createAccount, LoginReply(AuthContext::CustomId, false));
    };
    return Send(m_requests.login, {send});
}

RoutineHandle PlayFabManager::ReclaimWithCustomId(const std::string& customId) {
    LogOnDevice("ReclaimWithCustomId");
    const auto send = [=, this] {
        m_login.customId = customId;
        Service<IBackend>().ReclaimWithCustomID(customId, LoginReply(AuthContext::CustomId, false));
    };
    // A device whose identity is gone asks for a town that is most often not there: a new player's first start.
    return Send(m_requests.login, {.send = send, .outcomes = {BackendErrorCode::AccountNotFound}});
}

RoutineHandle PlayFabManager::LoginWithPellavance(const std::string& pellavanceId, const std::string& authTicket,
                                                  bool createAccount) {
    LogOnDevice("LoginWithPellavance {}", pellavanceId);
    const auto send = [=, this] {
        // User data in memory may be carried over only when the call was not allowed to create an
        // account.
        Service<IBackend>().LoginWithPellavance(pellavanceId, authTicket, createAccount,
                                                LoginReply(AuthContext::Pellavance, !createAccount));
    };
    return Send(m_requests.login, {send});
}

// Makes the handlers that the logins share. It is called inside send, so each attempt gets its own
// pair, and the breadcrumbs record failed attempts that are later retried as well as the final
// one.
BackendReply<LoginResult> PlayFabManager::LoginReply(AuthContext context, bool mayCarryOver) {
    const std::string kind = context == AuthContext::CustomId ? "CustomLogin" : "PellavanceLogin";
    const auto onSuccess = [=, this](const LoginResult& result) {
        m_login.authContext = context;
        OnLoginResult(result, mayCarryOver);
        LogManager::instance().AddBreadcrumb(kind + "Success");
    };
    const auto onError = [kind](const BackendError& error) {
        LogManager::instance().AddBreadcrumb(kind + "Failure: " + error.message);
    };
    return m_requests.login.Reply<LoginResult>(onSuccess, onError);
}

// Copies the answer into m_login, which the data methods read afterwards. Once the user data is
// set here, a GetUserData that is not asked for fresh data no longer waits for its answer.
void PlayFabManager::OnLoginResult(const LoginResult& result, bool mayCarryOver) {
    LogOnDevice("LoggedIn {}", result.playFabId);
    m_login.playFabId = result.playFabId;
    m_login.newlyCreated = result.newlyCreated;
    m_login.accountInfo = result.accountInfo;
    m_login.titleData = result.titleData;
    m_login.userReadOnlyData = result.userReadOnlyData;
    m_login.dataVersion = result.userData.dataVersion;
    // Data is carried over when the login permits it, the account has none and some is in memory.
    // With 3 keys in memory and an empty account the 3 keys stay; if the account has a single key,
    // its data replaces all 3. This must be worked out before userData is overwritten below.
    m_login.userDataWasCarriedOver =
        mayCarryOver && result.userData.data.empty() && m_login.userData && !m_login.userData->empty();
    if (!m_login.userDataWasCarriedOver)
        m_login.userData = result.userData.data;
    // An answer without countries leaves the country from an earlier login in place.
    if (!result.countries.empty())
        m_playerCountry = result.countries.front();

    CrashReportManager::instance().SetUserIdentifier(result.playFabId);
    CrashReportManager::instance().SetKeyValue("playFabId", result.playFabId);
    if (m_login.userDataWasCarriedOver)
        WritePlayerEvent("player_converted_anon_data");
}

// The linked handler changes authContext as the acknowledgement arrives, while onSuccess runs
// later, when the request ends. The caller's callback therefore already sees the new context.
RoutineHandle PlayFabManager::LinkCustomId(const std::string& customId, Action onSuccess, ErrorCallback onError) {
    BackendRequest& request = m_requests.linkCustomId;
    const auto linked = [this](Acknowledged) { m_login.authContext = AuthContext::CustomId; };
    const auto send = [=, &request] {
        Service<IBackend>().LinkCustomID(customId, request.Reply<Acknowledged>(linked));
    };
    return Send(request, {send, ReportEnd(request, onSuccess, onError)});
}

// Follows the same order as LinkCustomId: the context changes first, then the caller is told.
RoutineHandle PlayFabManager::LinkPellavance(const std::string& pellavanceId, const std::string& authTicket,
                                             Action onSuccess, ErrorCallback onError) {
    LogOnDevice("LinkPellavance {}", pellavanceId);
    BackendRequest& request = m_requests.linkPellavance;
    const auto linked = [this](Acknowledged) {
        LogOnDevice("Linked");
        m_login.authContext = AuthContext::Pellavance;
    };
    const auto send = [=, &request] {
        Service<IBackend>().LinkPellavance(pellavanceId, authTicket, request.Reply<Acknowledged>(linked));
    };
    return Send(request, {send, ReportEnd(request, onSuccess, onError)});
}

RoutineHandle PlayFabManager::UnlinkCustomId(const std::string& customId) {
    LogOnDevice("UnlinkCustomId");
    BackendRequest& request = m_requests.unlinkCustomId;
    // The id is forgotten only once the service has acknowledged the unlinking, so a failed
    // request leaves it as it was.
    const auto unlinked = [this](Acknowledged) {
        LogOnDevice("Unlinked");
        m_login.customId.clear();
    };
    const auto send = [=, &request] {
        Service<IBackend>().UnlinkCustomID(customId, request.Reply<Acknowledged>(unlinked));
    };
    return Send(request, {send});
}

// Success is logged but changes nothing in m_login; authContext keeps its value.
RoutineHandle PlayFabManager::UnlinkPellavance() {
    BackendRequest& request = m_requests.unlinkPellavance;
    const auto unlinked = [](Acknowledged) { LogOnDevice("Unlinked"); };
    const auto send = [=, &request] { Service<IBackend>().UnlinkPellavance(request.Reply<Acknowledged>(unlinked)); };
    return Send(request, {send});
}
