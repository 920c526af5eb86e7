// Starting the SDK, its events, and what is passed on to it.
#include "services/publisher/PellavanceManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformUtil.h"
#include "services/analytics/PellavanceCommonPropsHelper.h"
#include "services/diagnostics/CrashReportManager.h"
#include "ui/core/ViewManager.h"

DESCRIBE(PellavanceConfig, void, loginBonusItemName, loginBonusRedDotPostCreatedAtPeriod, privacyUrl, termsOfUseUrl);
DESCRIBE_MANAGER(PellavanceManager);

using namespace Vazorodo::PlatformUtil;

namespace {

DezoruzazuZED& Sdk() {
    return Service<DezoruzazuZED>();
}

DezoruzazuZED::Settings ReadSettings(const Json& environment, const Json& adjust) {
    const Json& delta = environment["deltaDNA"];
    DezoruzazuZED::Settings settings{
        .WebEnabled = isWeb(),
        .Debug = environment["debug"].BoolOr(false),
        .ApiDomain = environment["apiDomain"].StringOr(),
        .PanelOrientationOverride = isAndroid() ? "" : "portraitSensor",
        .AdjustAppToken = adjust["appToken"].StringOr(),
        .AdjustEnvironment = adjust["environment"].StringOr(),
        .DeltaEnvironmentKey = delta["environmentKey"].StringOr(),
        .DeltaCollectUrl = delta["collectURL"].StringOr(),
        .DeltaEngageUrl = delta["engageURL"].StringOr(),
        .PellAnalyticsId = delta["analyticsID"].StringOr(),
        .PellAnalyticsKey = delta["analyticsKey"].StringOr(),
    };
    if (!adjust.isNull())
        for (const std::string event : {"install", "sale", "session"})
            settings.AdjustEventTokenMap[event] = adjust[event + "EventToken"].StringOr();
    return settings;
}

DezoruzazuZED::Account ReadTestUser(const Json& testUser) {
    if (!testUser["enabled"].BoolOr(false))
        return {.isGuest = true};
    return {false, testUser["userId"].IntOr(0), testUser["authToken"].StringOr(), testUser["username"].StringOr()};
}

bool AwaitsToken(const DezoruzazuZED::Account& account) {
    return !account.isGuest && account.userId > 0 && account.authToken.empty();
}

} // namespace

Routine PellavanceManager::PreInitialize() {
    m_config = ConfigManager::instance().GetConfig<PellavanceConfig>();
    if (!m_config)
        co_return StopAllRoutines();
    m_environment = EnvironmentManager::instance().GetConfigValue("pellavance");
    if (m_environment.isNull())
        co_return Abort("Failed to load pellavance environment config.");
    co_await NextFrame();
}

Routine PellavanceManager::Initialize() {
    // Without its environment the bridge never becomes ready, which the login reports.
    if (!m_initializing && !m_initialized && !m_environment.isNull()) {
        m_initializing = true;
        StartSdk();
        if (isEditor())
            m_account = ReadTestUser(m_environment["testUser"]);
        else
            co_await WaitForAccount();
        m_initializing = false;
        m_initialized = true;
    }
    co_await NextFrame();
}

void PellavanceManager::StartSdk() {
    LogOnDevice("gameId: {}", gameId());
    Sdk().Initialize(ReadSettings(m_environment, adjust()), gameId(), m_environment["apiKey"].StringOr());
    Sdk().ButtonSetNativeRendering(false);
    Sdk().SetEventListener(Guard(&PellavanceManager::OnEvent));
    Sdk().analytics()->SetCommonPropsCallback(Vazorodo::PellavanceCommonPropsHelper::GetCommonProps);
}

Routine PellavanceManager::WaitForAccount() {
    const double configured = m_environment["timeoutPeriod"].DoubleOr(0);
    const double period = configured > 0 ? configured : DEFAULT_TIMEOUT_PERIOD;
    const auto timeIsUp = [this, deadline = Time::realtime() + period] {
        return m_timedOut = Time::realtime() > deadline;
    };

    co_await Until([&] { return Sdk().IsReady() || timeIsUp(); });
    if (m_timedOut) {
        Log::Error("Pellavance API connection timed out after waiting for {} seconds.", period);
        co_return;
    }
    co_await Until([&] { return !AwaitsToken(m_account = Sdk().GetAccount()) || timeIsUp(); });
    if (m_timedOut)
        Log::Error("Pellavance error retrieving authToken");

    CrashReportManager& crashes = CrashReportManager::instance();
    crashes.SetKeyValue("pellavanceId", std::to_string(userId()));
    crashes.SetKeyValue("pellavanceIsGuest", isGuest() ? "True" : "False");
    crashes.SetKeyValue("pSessionId", Sdk().analytics()->GetAutoStringProperty("session_id"));
    crashes.SetUserName(username());
}

void PellavanceManager::Reset() {
    StopAllRoutines();
    m_initializing = m_initialized = m_timedOut = false;
    m_account = {};
}

// An SDK that came up after the time-out does not count: the account was never read.
bool PellavanceManager::IsReady() const {
    return m_initialized && Sdk().IsReady() && (isGuest() || userId() > 0);
}

void PellavanceManager::Pause() {
    if (m_initialized)
        Sdk().OnPause();
}

void PellavanceManager::Resume() {
    if (m_initialized)
        Sdk().OnResume();
}

void PellavanceManager::OnEvent(const std::string& name) {
    Log::Info("OnEvent {}", name);
    if (name == DezoruzazuZED::EVENT_READY) {
        m_webStoreLoaded = m_webStoreLoaded || Vazorodo::PlatformUtil::isWeb();
    } else if (name == DezoruzazuZED::EVENT_AUTH_TOKEN_CHANGED) {
        OnAccountChanged();
    } else if (name == DezoruzazuZED::EVENT_RESOURCES_UPDATED) {
        ResourcesUpdatedEvent();
    } else if (name == DezoruzazuZED::EVENT_PANEL_OPENING) {
        ViewManager::instance().SetMainCameraEnabled(false);
        PanelOpeningListeners();
    } else if (name == DezoruzazuZED::EVENT_PANEL_CLOSED) {
        ViewManager::instance().SetMainCameraEnabled(true);
        PanelClosedListeners();
    } else if (name == DezoruzazuZED::EVENT_SERVICE_UNAVAILABLE) {
        Log::Error(name);
    }
}

void PellavanceManager::OnAccountChanged() {
    if (!m_initialized)
        return;
    m_account = Sdk().GetAccount();
    TryGrantLoginBonusItem();
    GameAuthChangedListeners();
}

std::int64_t PellavanceManager::gameId() const {
    return std::strtoll(m_environment["gameID"].StringOr().c_str(), nullptr, 10);
}

void PellavanceManager::ShowRegistrationBox() {
    if (FindAnalytics())
        Sdk().OpenPellavanceWindow();
}

bool PellavanceManager::IsPButtonVisible() const {
    return !isWeb();
}

Pellavance::Analytics* PellavanceManager::FindAnalytics() {
    auto* sdk = Scene::Current().services().Find<DezoruzazuZED>();
    return sdk ? sdk->analytics() : nullptr;
}

void PellavanceManager::AddAnalyticsEvent(const std::string& collection, const Json& fields) {
    if (m_initialized)
        Sdk().analytics()->AddEvent(collection, fields.isNull() ? "" : fields.Dump());
}

void PellavanceManager::SubmitStat(const std::string& name, std::int64_t value) {
    if (m_initialized)
        Sdk().SubmitStat(name, value);
}

void PellavanceManager::AddFilterType(const std::string& word) {
    if (m_initialized && !word.empty())
        Sdk().analytics()->AddFilterType(word);
}

void PellavanceManager::GameUserUpdate(const Json& properties) {
    if (auto* analytics = FindAnalytics())
        analytics->GameUserUpdate(properties.Dump());
}

void PellavanceManager::SetUserProp(const std::string& name, const std::string& value) {
    if (!name.empty())
        GameUserUpdate(Json::MakeObject({{name, value}}));
}

std::string PellavanceManager::GetSessionId() const {
    return m_initialized ? Sdk().analytics()->GetAutoStringProperty("session_id") : NO_SESSION_ID;
}

const Json& PellavanceManager::adjust() const {
    static const Json NONE;
    return m_environment.isNull() || isWeb() ? NONE : m_environment["adjust"];
}

std::string PellavanceManager::GetAdjustCollection(std::string_view key) const {
    return adjust().isNull() ? "" : "adjust." + adjust()[key].StringOr();
}

std::string PellavanceManager::GetCPETokenForEvent(const std::string& eventName) const {
    const Json& token = adjust()["cpe"][eventName];
    return token.isNull() ? "" : "adjust." + token.StringOr();
}

// With the other analytics service configured, the SDK's remote resources are not in use.
Pellavance::Analytics* PellavanceManager::FindResources() const {
    return m_environment["deltaDNA"]["environmentKey"].StringOr().empty() ? FindAnalytics() : nullptr;
}

std::string PellavanceManager::GetResourceAsString(const std::string& resource, const std::string& attribute,
                                                   const std::string& fallback) const {
    auto* resources = FindResources();
    return resources ? resources->GetResourceAsString(resource, attribute, fallback) : fallback;
}

int PellavanceManager::GetResourceAsInt(const std::string& resource, const std::string& attribute, int fallback) const {
    auto* resources = FindResources();
    return resources ? resources->GetResourceAsInt(resource, attribute, fallback) : fallback;
}

std::string PellavanceManager::GetResourcePathVariant(const std::string& resource, const std::string& attribute,
                                                      const std::string& fallback) const {
    auto* analytics = FindAnalytics();
    return analytics ? analytics->GetResourceAsString(resource, attribute, fallback) : resource;
}
