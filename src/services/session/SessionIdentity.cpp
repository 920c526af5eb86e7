// Who the player is: the guest's guid, the link to the publisher account, the display name and the push token.
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "platform/device/IDevice.h"
#include "services/ProcessState.h"
#include "services/backend/PlayFabManager.h"
#include "services/publisher/PellavanceManager.h"
#include "services/session/SessionManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"
#include "ui/narrator/NarratorConfirmDialog.h"

// A new guid is stored before it is read back, so later calls return the same one. With false, the
// result may be empty.
std::string SessionManager::GetGuid(bool createIfNullOrEmpty) {
    if (createIfNullOrEmpty && PlayerPrefsHelper::GetString(GUID_KEY).empty())
        SetGuid(Service<IDevice>().NewGuid());
    return PlayerPrefsHelper::GetString(GUID_KEY);
}

void SessionManager::SetGuid(const std::string& guid) {
    PlayerPrefsHelper::SetString(GUID_KEY, guid);
}

// A session signed in through the publisher account restarts, because its identity has changed. A
// session signed in another way keeps running and gets the account linked to it, unless the player
// is still a guest or a link request is already under way.
void SessionManager::OnPellavanceGameAuthChanged() {
    LogOnDevice("OnPellavanceGameAuthChanged");
    const PlayFabManager& backend = PlayFabManager::instance();
    // Without a backend sign-in there is no session to restart or link.
    if (backend.authContext() == PlayFabManager::AuthContext::None)
        return;
    if (backend.authContext() == PlayFabManager::AuthContext::Pellavance)
        RestartSession(true, false);
    else if (PellavanceManager::instance().isGuest())
        Log::Warning("Auth changed but user is still a guest.");
    else if (backend.requests().linkPellavance.pending())
        Log::Warning("Link request is pending.");
    else
        LinkPublisherAccount();
}

// The outcome arrives through the two callbacks; OnPellavanceGameAuthChanged does not wait for the
// returned handle.
RoutineHandle SessionManager::LinkPublisherAccount() {
    const PellavanceManager& publisher = PellavanceManager::instance();
    return PlayFabManager::instance().LinkPellavance(std::to_string(publisher.userId()), publisher.authToken(),
                                                     Guard(&SessionManager::OnLinkPellavanceSuccess),
                                                     Guard(&SessionManager::OnLinkPellavanceError));
}

// The custom id is unlinked only once the publisher link stands, so the player is not left without
// a way to sign in. Clearing the guid makes the next GetGuid(true) create a fresh one instead of
// reusing it.
void SessionManager::OnLinkPellavanceSuccess() {
    LogOnDevice("OnLinkPellavanceSuccess");
    PlayFabManager& backend = PlayFabManager::instance();
    backend.UnlinkCustomId(backend.customId());
    SetGuid({});
}

void SessionManager::OnLinkPellavanceError(const BackendError& error) {
    LogOnDevice("OnLinkPellavanceError {}", EnumName(error.code));
    // The publisher account already belongs to another player, so repeating the link would not
    // help; the session restarts instead. Other errors take the common path.
    if (error.code == BackendErrorCode::LinkedAccountAlreadyClaimed)
        RestartSession(true, true);
    else
        HandlePlayFabError(error);
}

std::string SessionManager::GetDisplayName() const {
    const auto& account = PlayFabManager::instance().accountInfo();
    return account ? account->displayName : "";
}

// An empty publisher name never replaces the display name, and an equal one costs no request.
void SessionManager::UpdateDisplayName() {
    PlayFabManager& backend = PlayFabManager::instance();
    const auto& account = backend.accountInfo();
    if (account && !account->pellavanceName.empty() && account->pellavanceName != account->displayName)
        backend.UpdateUserTitleDisplayName(account->pellavanceName);
}

// Changes no name itself: accepting only opens the publisher's registration box.
void SessionManager::DisplayUpdateDisplayNameConfirmationDialog() {
    const auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->messageText = LocalizationManager::instance().GetPrefixedText("ConfirmMessage_", "UpdateDisplayName");
    options->acceptButtonIconSprite = SpriteManager::instance().LoadSprite("pellavance_button");
    options->narratorOptions = CommonNarrator::DEFAULT_NEUTRAL;
    options->acceptButtonCallback = [] { PellavanceManager::instance().ShowRegistrationBox(); };
    DialogHelper::DisplayNarratorConfirmDialog(options, true);
}

// A call made before the push token is known registers nothing and reports nothing, so it has to
// be repeated once the token is there.
void SessionManager::RegisterForNotifications() {
    const std::string& pushToken = ProcessState::Get().pushToken;
    if (pushToken.empty())
        return;
    // Captures nothing, so it does not depend on this manager still being alive when the answer
    // comes.
    const auto registered = [](Acknowledged) {
        Log::Info("Successfully registered the device for push notifications!");
    };
    Service<IBackend>().RegisterForPush(pushToken, "Push notifications registered successfully", {registered});
}
