/*
 * Simulates the publisher's SDK on top of local storage. The account lives in the preferences,
 * analytics and stats go to the journal, and events reach the game's listener through the reply
 * queue, not inside the call that raised them. Initialize picks the analytics once; until then
 * pausing and resuming record nothing. The panel changes the account through SignIn, which raises
 * the token event only after a successful save.
 */
#include "platform/publisher/LocalPublisherSdk.h"

#include "platform/publisher/AndroidAnalytics.h"
#include "platform/publisher/InitializeTargetPlatform.h"

#include "engine/scene/Template.h"

namespace {

constexpr const char* USER_ID_KEY = "Pellavance.UserId";
constexpr const char* USERNAME_KEY = "Pellavance.Username";
constexpr const char* LOCAL_USERNAME = "Founder";
constexpr const char* PANEL_TEMPLATE = "LocalPublisherPanel";

} // namespace

// The library keeps a reference to the journal, so m_journal must stay declared before m_library.
// The two identifiers are separate: the first is the session id, the second the account token.
LocalPublisherSdk::LocalPublisherSdk(const std::filesystem::path& folder, const Clock& clock, ReplyQueue& replies,
                                     PreferenceStore& preferences, IDevice& device, IAndroidActivity& activity)
    : m_replies(replies), m_preferences(preferences), m_platform(device.info().platform),
      m_journal(folder / "analytics.jsonl", clock), m_library(m_journal, activity, device.NewGuid()),
      m_token(device.NewGuid()) {}

void LocalPublisherSdk::Initialize(const Settings& settings, std::int64_t, const std::string&) {
    // The analytics object doubles as the mark that Initialize has run.
    if (m_analytics)
        return;
    const auto target = Pellavance::InitializeTargetPlatform::Initialize();
    if (target == Pellavance::TargetPlatforms::Mobile && m_platform == Platform::Android)
        m_analytics = std::make_unique<Pellavance::AndroidAnalytics>(m_library, settings.DeferAnalytics);
    else
        m_analytics = std::make_unique<Pellavance::EditorAnalytics>();
    // Posted, so a listener set right after Initialize, before the queue runs, still hears it.
    if (reachable)
        Raise(EVENT_READY);
}

void LocalPublisherSdk::SetEventListener(std::function<void(const std::string&)> listener) {
    m_listener = std::move(listener);
}

void LocalPublisherSdk::OnPause() {
    RecordLifecycle("Pause");
}

void LocalPublisherSdk::OnResume() {
    RecordLifecycle("Resume");
}

void LocalPublisherSdk::RecordLifecycle(std::string_view kind) {
    if (!m_analytics)
        return;
    m_analytics->RefreshCommonProps();
    m_journal.Append(kind);
}

DezoruzazuZED::Account LocalPublisherSdk::GetAccount() const {
    // Missing or non-numeric text reads as 0, which means a guest.
    const std::int64_t userId = std::atoll(m_preferences.GetString(USER_ID_KEY).c_str());
    if (userId <= 0)
        return {true, 0, "", ""};
    return {false, userId, tokenArrived ? m_token : "", m_preferences.GetString(USERNAME_KEY)};
}

void LocalPublisherSdk::OpenPellavanceWindow() {
    if (m_panel)
        return;
    Raise(EVENT_PANEL_OPENING);
    const Template view = Template::Find(PANEL_TEMPLATE);
    m_panel = view ? view.Instantiate<LocalPublisherPanel>() : nullptr;
    // Without a view, a guest is signed in directly and the closing event still follows, so a game
    // waiting for it goes on.
    if (!m_panel) {
        if (GetAccount().isGuest)
            SignIn(LOCAL_USER_ID, LOCAL_USERNAME);
        return Raise(EVENT_PANEL_CLOSED);
    }
    const auto show = [this] {
        const Account account = GetAccount();
        m_panel->Show(account.isGuest, account.username);
    };
    // Copies show, because the local lambda is gone by the time the button is tapped.
    m_panel->onSignIn = [this, show] {
        SignIn(LOCAL_USER_ID, LOCAL_USERNAME);
        show();
    };
    m_panel->onClose = [this] { ClosePanel(); };
    show();
}

void LocalPublisherSdk::ClosePanel() {
    if (!m_panel)
        return;
    m_panel->node().Destroy();
    // Cleared so that the panel can be opened again and a second close does nothing.
    m_panel = nullptr;
    Raise(EVENT_PANEL_CLOSED);
}

void LocalPublisherSdk::SignIn(std::int64_t userId, const std::string& username) {
    const Account before = GetAccount();
    const auto store = [this](std::int64_t id, const std::string& name) {
        m_preferences.SetString(USER_ID_KEY, std::to_string(id));
        m_preferences.SetString(USERNAME_KEY, name);
    };

    // The game gives up its guest identity for this account, so it hears of it only once it is safe on disk.
    store(userId, username);
    if (m_preferences.Save())
        Raise(EVENT_AUTH_TOKEN_CHANGED);
    else
        store(before.userId, before.username);
}

std::optional<std::string> LocalPublisherSdk::CheckTicket(const std::string& userId, const std::string& ticket) const {
    const Account account = GetAccount();
    // Ids are compared as decimal text: for user 1, "1" matches and "01" does not. The token
    // counts here even while tokenArrived is false.
    if (account.isGuest || userId != std::to_string(account.userId) || ticket != m_token)
        return std::nullopt;
    return account.username;
}

void LocalPublisherSdk::Raise(const std::string& eventName) {
    // The listener is looked up on delivery, so one set after the event was raised receives it.
    m_replies.Post(1, [this, eventName] {
        if (m_listener)
            m_listener(eventName);
    });
}

void LocalPublisherSdk::SubmitStat(const std::string& name, std::int64_t value) {
    m_journal.Append("Stat", Json::MakeObject({{name, value}}));
}
