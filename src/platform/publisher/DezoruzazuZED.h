#pragma once

#include "platform/publisher/Analytics.h"

#include <map>

/// The facade of the publisher's SDK: the publisher account, its panel, stats and analytics.
class DezoruzazuZED {
public:
    static constexpr const char* EVENT_READY = "PELL_API_EVENT_READY";
    static constexpr const char* EVENT_AUTH_TOKEN_CHANGED = "PELL_API_EVENT_GAME_AUTH_TOKEN_CHANGED";
    static constexpr const char* EVENT_RESOURCES_UPDATED = "PELL_API_EVENT_SWRVE_RESOURCES_UPDATED";
    static constexpr const char* EVENT_PANEL_OPENING = "PELL_API_EVENT_OPENING_PELLAVANCE";
    static constexpr const char* EVENT_PANEL_CLOSED = "PELL_API_EVENT_CLOSED_PELLAVANCE";
    static constexpr const char* EVENT_SERVICE_UNAVAILABLE = "PELL_API_EVENT_SERVICE_UNAVAILABLE";

    struct Settings {
        bool WebEnabled = false;
        bool Debug = false;
        bool DeferAnalytics = false;
        std::string ApiDomain;
        std::string PanelOrientationOverride;
        std::string AdjustAppToken;
        std::string AdjustEnvironment;
        std::map<std::string, std::string> AdjustEventTokenMap;
        std::string DeltaEnvironmentKey;
        std::string DeltaCollectUrl;
        std::string DeltaEngageUrl;
        std::string PellAnalyticsId;
        std::string PellAnalyticsKey;
    };

    struct Account {
        bool isGuest = false;
        /// Above 0 when signed in.
        std::int64_t userId = 0;
        /// May arrive after the SDK is ready. A secret: never log it.
        std::string authToken;
        std::string username;
    };

    virtual ~DezoruzazuZED() = default;

    /// Starts the SDK; a second call changes nothing.
    virtual void Initialize(const Settings& settings, std::int64_t gameId, const std::string& apiKey) = 0;
    virtual bool IsReady() const = 0;
    /// Events arrive by name, between frames.
    virtual void SetEventListener(std::function<void(const std::string& name)> listener) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;

    virtual Account GetAccount() const = 0;
    virtual void ButtonSetNativeRendering(bool enabled) = 0;
    virtual void OpenPellavanceWindow() = 0;

    virtual void SubmitStat(const std::string& name, std::int64_t value) = 0;
    /// Null until `Initialize`.
    virtual Pellavance::Analytics* analytics() = 0;
};
