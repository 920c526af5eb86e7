#pragma once

#include "engine/storage/PreferenceStore.h"
#include "platform/ReplyQueue.h"
#include "platform/device/IDevice.h"
#include "platform/publisher/DezoruzazuZED.h"
#include "platform/publisher/LocalPublisherLibrary.h"
#include "platform/publisher/LocalPublisherPanel.h"

/// The publisher's SDK without a publisher: ready at once, and a guest until its panel signs the player in to the
/// one local account. The panel is the view "LocalPublisherPanel", drawn while the game's camera is off; without it
/// the panel signs in and closes at once. Analytics go to `analytics.jsonl`.
class LocalPublisherSdk : public DezoruzazuZED {
public:
    static constexpr std::int64_t LOCAL_USER_ID = 1;

    LocalPublisherSdk(const std::filesystem::path& folder, const Clock& clock, ReplyQueue& replies,
                      PreferenceStore& preferences, IDevice& device, IAndroidActivity& activity);

    void Initialize(const Settings& settings, std::int64_t gameId, const std::string& apiKey) override;
    bool IsReady() const override { return m_analytics && reachable; }
    void SetEventListener(std::function<void(const std::string&)> listener) override;
    void OnPause() override;
    void OnResume() override;
    Account GetAccount() const override;
    void ButtonSetNativeRendering(bool) override {}
    void OpenPellavanceWindow() override;
    void SubmitStat(const std::string& name, std::int64_t value) override;
    Pellavance::Analytics* analytics() override { return m_analytics.get(); }

    /// Changes the account, which lasts across launches; id 0 signs out.
    void SignIn(std::int64_t userId, const std::string& username);
    /// The user's name when the ticket is the signed-in user's token.
    std::optional<std::string> CheckTicket(const std::string& userId, const std::string& ticket) const;
    /// Sends an event to the listener on a later frame.
    void Raise(const std::string& eventName);
    /// Null while the panel is closed.
    LocalPublisherPanel* panel() const { return m_panel.get(); }
    void ClosePanel();

    LocalPublisherLibrary& library() { return m_library; }
    const Journal& journal() const { return m_journal; }

    /// While false, the SDK is not ready.
    bool reachable = true;
    /// While false, a signed-in account has no token.
    bool tokenArrived = true;

private:
    void RecordLifecycle(std::string_view kind);

    ReplyQueue& m_replies;
    PreferenceStore& m_preferences;
    Platform m_platform;
    Journal m_journal;
    LocalPublisherLibrary m_library;
    /// Made for each launch, so that it is never stored.
    std::string m_token;
    std::unique_ptr<Pellavance::Analytics> m_analytics;
    std::function<void(const std::string&)> m_listener;
    Ref<LocalPublisherPanel> m_panel;
};
