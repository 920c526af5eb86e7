#pragma once

#include "framework/managers/BaseManager.h"
#include "platform/publisher/DezoruzazuZED.h"

struct PellavanceConfig {
    /// Granted once to a player who signs in.
    std::string loginBonusItemName;
    /// The age of the save, in seconds, from which a badge invites the player to sign in; never when not positive.
    int loginBonusRedDotPostCreatedAtPeriod = 0;
    std::string privacyUrl;
    std::string termsOfUseUrl;
};

/// The game's one door to the publisher's SDK: the publisher account, analytics, remote resources and the login bonus.
class PellavanceManager : public BaseManager<PellavanceManager> {
public:
    static constexpr double DEFAULT_TIMEOUT_PERIOD = 10;
    static constexpr const char* NO_SESSION_ID = "n/a";

    static inline Event<> ResourcesUpdatedEvent;
    Event<> GameAuthChangedListeners;
    Event<> PanelOpeningListeners;
    Event<> PanelClosedListeners;

    Routine PreInitialize();
    /// Starts the SDK and waits for it. Ends initialized even after the time-out, when `IsReady` stays false.
    Routine Initialize();
    void Reset();
    bool IsReady() const;
    bool timedOut() const { return m_timedOut; }
    /// On the web build: the publisher's web store has loaded.
    bool webStoreLoaded() const { return m_webStoreLoaded; }
    void Pause();
    void Resume();

    bool isGuest() const { return m_account.isGuest; }
    std::int64_t userId() const { return m_account.userId; }
    const std::string& authToken() const { return m_account.authToken; }
    const std::string& username() const { return m_account.username; }
    std::int64_t gameId() const;
    void ShowRegistrationBox();
    bool IsPButtonVisible() const;

    /// The SDK's analytics; null until the SDK has been started.
    static Pellavance::Analytics* FindAnalytics();
    // These three are dropped until the bridge is initialized.
    void AddAnalyticsEvent(const std::string& collection, const Json& fields = {});
    void SubmitStat(const std::string& name, std::int64_t value);
    void AddFilterType(const std::string& word);
    void GameUserUpdate(const Json& properties);
    void SetUserProp(const std::string& name, const std::string& value);
    std::string GetSessionId() const;

    // Collections of attribution events. Each is empty when the environment has no "adjust" node.
    std::string adjustOfferwall() const { return GetAdjustCollection("offerwall"); }
    std::string adjustRewardVideo() const { return GetAdjustCollection("rewardvideo"); }
    std::string adjustFirstIAP() const { return GetAdjustCollection("firstIAPEventToken"); }
    std::string adjustWatched5Ads() const { return GetAdjustCollection("watched5AdsEventToken"); }
    std::string adjustFirstOfferwall() const { return GetAdjustCollection("firstOfferwallEventToken"); }
    /// Empty for an event that has no token.
    std::string GetCPETokenForEvent(const std::string& eventName) const;

    std::string GetResourceAsString(const std::string& resource, const std::string& attribute,
                                    const std::string& fallback = {}) const;
    int GetResourceAsInt(const std::string& resource, const std::string& attribute, int fallback = 0) const;
    std::string GetResourcePathVariant(const std::string& resource, const std::string& attribute,
                                       const std::string& fallback) const;

    std::string GetLoginBonusItemName() const;
    bool HasLoginBonusItem() const;
    /// Grants the item to a signed-in player who lacks it.
    bool TryGrantLoginBonusItem();
    bool ShouldShowLoginBonusRedDot() const;

    std::string GetPrivacyUrl() const { return m_config ? m_config->privacyUrl : ""; }
    std::string GetTermsOfUseUrl() const { return m_config ? m_config->termsOfUseUrl : ""; }

private:
    void StartSdk();
    Routine WaitForAccount();
    void OnEvent(const std::string& name);
    void OnAccountChanged();
    const Json& adjust() const;
    std::string GetAdjustCollection(std::string_view key) const;
    Pellavance::Analytics* FindResources() const;

    std::shared_ptr<PellavanceConfig> m_config;
    Json m_environment;
    DezoruzazuZED::Account m_account;
    bool m_initializing = false;
    bool m_timedOut = false;
    bool m_webStoreLoaded = false;
};
