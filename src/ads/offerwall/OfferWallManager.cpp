#include "ads/offerwall/OfferWallManager.h"

#include "ads/offerwall/OfferWallConfig.h"
#include "ads/platform/AdPlatformManager.h"
#include "content/text/LocalizationManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "framework/time/TimeManager.h"
#include "framework/util/TimeHelper.h"
#include "rewards/InboxReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/transactions/Transaction.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/backend/PlayFabManager.h"
#include "state/prerequisites/DatePrerequisites.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

DESCRIBE(OfferWallConfig, void, enablePrereqs, maxFailedAlerts, pollingCheckInterval, pollingEngagementInterval,
         promoPrereqs, promoBonus);
DESCRIBE_MANAGER(OfferWallManager);

namespace {

constexpr int UNLIMITED = std::numeric_limits<int>::max();

/// An alert of the wall: its title, one message, and an accept button that only closes it.
void DisplayAlert(const char* messageKey, bool hideCurrentDialog) {
    LocalizationManager& texts = LocalizationManager::instance();
    DialogHelper::DisplayAlertDialog(
        texts.GetText("AlertMessage_OfferWallTitle"), texts.GetText(messageKey), [] {}, hideCurrentDialog, true);
}

/// The count a credit carries: a whole number up to the largest int, or its decimal text. 0 for one that carries
/// none (no "credits", text that reads as no number, or a count below 1); none for one that cannot be granted.
std::optional<int> ReadCredits(const Json& credit) {
    const Json* credits = credit.Find("credits");
    if (!credits || credits->isNull())
        return 0;
    double value = 0;
    if (credits->isInteger()) {
        const std::int64_t count = credits->AsInt64();
        if (count > UNLIMITED)
            return std::nullopt;
        return static_cast<int>(std::max<std::int64_t>(count, 0));
    }
    if (credits->isNumber()) {
        value = credits->AsDouble();
    } else if (credits->isString()) {
        // Some services send the count as its decimal text.
        const std::string& text = credits->AsString();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            return 0;
    } else {
        return std::nullopt;
    }
    if (!(value >= 1))
        return 0;
    if (value > UNLIMITED)
        return std::nullopt;
    // Converted to a whole count as the service's integer would be: a fraction's part is dropped.
    return static_cast<int>(value);
}

/// The credits that no save is known to hold yet: [{"serial": n, "credits": c}, ...], oldest first.
Json ReadUnsavedCredits() {
    const std::string text = PlayerPrefsHelper::GetString(OfferWallManager::UNSAVED_CREDITS_KEY);
    if (text.empty())
        return Json::MakeArray();
    try {
        Json credits = Json::Parse(text);
        if (credits.isArray())
            return credits;
    } catch (const JsonError& error) {
        Log::Error("The offer wall's unsaved credits cannot be read: {}", error.what());
    }
    return Json::MakeArray();
}

void WriteUnsavedCredits(const Json& credits) {
    PlayerPrefsHelper::SetString(OfferWallManager::UNSAVED_CREDITS_KEY, credits.items().empty() ? "" : credits.Dump(),
                                 false);
    PlayerPrefsHelper::Save();
}

int PostedSerial() {
    return UserManager::instance().GetCounter(OfferWallManager::POSTED_CREDITS_COUNTER, GameMode::Default);
}

/// Drops the credits numbered up to `serial`, which a save now holds.
void ForgetCreditsUpTo(int serial) {
    Json credits = ReadUnsavedCredits();
    const auto before = credits.items().size();
    std::erase_if(credits.items(), [serial](const Json& credit) { return credit["serial"].IntOr(0) <= serial; });
    if (credits.items().size() != before)
        WriteUnsavedCredits(credits);
}

} // namespace

void OfferWallManager::OnCreate() {
    Listen(AdPlatformManager::offerWallOpenedEvent, &OfferWallManager::OfferWallOpened);
    Listen(AdPlatformManager::offerWallClosedEvent, &OfferWallManager::OfferWallClosed);
    Listen(AdPlatformManager::offerWallShowFailedEvent, &OfferWallManager::OfferWallShowFailed);
    Listen(AdPlatformManager::offerWallCreditedEvent, &OfferWallManager::OfferWallCredited);
    Listen(AdPlatformManager::offerWallGetCreditsFailedEvent, &OfferWallManager::GetOfferWallCreditsFailed);
}

Routine OfferWallManager::PreInitialize() {
    // The wall has no event template: it always reads the main game's file.
    m_config = ConfigManager::instance().GetConfig<OfferWallConfig>(ConfigManager::DEFAULT_DIRECTORY, {}, true);
    if (!m_config)
        Log::Warning("Unable to load offer wall config.");
    co_await NextFrame();
}

Routine OfferWallManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    co_await NextFrame();
}

Routine OfferWallManager::Reset(bool initialize) {
    m_unsavedCreditsPosted = false;
    co_await Reinitialize(initialize);
}

// Availability

bool OfferWallManager::IsEnabled() const {
    return m_config && PrerequisiteHelper::CheckPrerequisites(m_config->enablePrereqs);
}

bool OfferWallManager::IsOfferWallAvailable() const {
    return IsEnabled() && AdPlatformManager::instance().isOfferWallAvailable();
}

void OfferWallManager::DisplayOfferWall(const std::string& trackingOrigin) {
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(trackingOrigin, "Offerwall", {},
                                                   Vazorodo::AnalyticsHelper::NAV_ACTION_CLICKED);
    AdPlatformManager::instance().ShowOfferWall(trackingOrigin);
}

bool OfferWallManager::IsPromoActive() const {
    return AdPlatformManager::instance().isOfferWallAvailable() && IsEnabled() && GetPromoBonus() > 0 &&
           PrerequisiteHelper::CheckPrerequisites(m_config->promoPrereqs);
}

int OfferWallManager::GetPromoTimeLeft() const {
    if (!m_config)
        return 0;
    const auto end = PrerequisiteHelper::GetPrerequisite<EndPrerequisite>(m_config->promoPrereqs);
    if (!end || end->GetTimestamp() <= 0)
        return 0;
    return TimeHelper::GetTimeRemainingUntilEvent(end->GetTimestamp());
}

int OfferWallManager::GetMaxFailedAlerts() const {
    return m_config ? m_config->maxFailedAlerts : UNLIMITED;
}

int OfferWallManager::GetPollingCheckInterval() const {
    return m_config ? m_config->pollingCheckInterval : UNLIMITED;
}

int OfferWallManager::GetPollingEngagementInterval() const {
    return m_config ? m_config->pollingEngagementInterval : UNLIMITED;
}

int OfferWallManager::GetPromoBonus() const {
    return m_config ? m_config->promoBonus : 0;
}

const Prerequisites* OfferWallManager::GetEnablePrerequisites() const {
    return m_config ? &m_config->enablePrereqs : nullptr;
}

const Prerequisites* OfferWallManager::GetPromoPrerequisites() const {
    return m_config ? &m_config->promoPrereqs : nullptr;
}

// Polling

void OfferWallManager::OnUpdate() {
    if (!m_initialized || !GameManager::IsReady())
        return;
    // Once the loaded save is the one that plays on.
    if (!std::exchange(m_unsavedCreditsPosted, true))
        PostUnsavedCredits();
    if (IsEnabled())
        PollOfferWallForCredits();
}

void OfferWallManager::PollOfferWallForCredits() {
    AdPlatformManager& ads = AdPlatformManager::instance();
    if (ads.isOfferWallOpened())
        return;
    if (TimeHelper::GetTimeElapsedSinceEvent(m_lastOfferWallPoll) <= GetPollingCheckInterval())
        return;
    // Only a player who opened the wall lately has credits to come.
    const int engagedAt = UserManager::instance().GetTimer(LAST_OFFERWALL_ENGAGEMENT_TIMESTAMP);
    if (engagedAt > 0 && TimeHelper::GetTimeElapsedSinceEvent(engagedAt) < GetPollingEngagementInterval())
        ads.PollOfferWall();
    m_lastOfferWallPoll = TimeManager::instance().GetServerTime();
}

// Credits

void OfferWallManager::ProcessOfferWallCredits() {
    AdPlatformManager& ads = AdPlatformManager::instance();
    while (std::optional<Json> credit = ads.DequeueNextOfferWallCredit())
        ProcessOfferWallCredit(*credit);
}

void OfferWallManager::ProcessOfferWallCredit(const Json& credit) {
    // The dictionary is all that says what was earned: one that earned nothing is dropped, and one whose count
    // cannot be read is a fault of the service that grants nothing.
    const std::optional<int> credits = ReadCredits(credit);
    if (!credits)
        return Log::Error("Refused an offer wall credit that holds no count of credits: {}", credit.Dump());
    if (*credits <= 0)
        return;

    // Kept on the device before anything else, so that a process that dies before the save still has it.
    Json unsaved = ReadUnsavedCredits();
    int serial = PostedSerial();
    for (const Json& kept : unsaved.items())
        serial = std::max(serial, kept["serial"].IntOr(0));
    ++serial;
    unsaved.Add(Json::MakeObject({{"serial", serial}, {"credits", *credits}}));
    WriteUnsavedCredits(unsaved);
    PostCredit(serial, *credits, true);
}

void OfferWallManager::PostCredit(int serial, int credits, bool showMessage) {
    auto inboxReward = std::make_shared<InboxReward>();
    inboxReward->reward = std::make_shared<ResourceReward>(CREDIT_RESOURCE, static_cast<double>(credits));
    inboxReward->tags = {CREDIT_REWARD_TAG};
    const Rewards rewards = {inboxReward};
    // The balances as the credit begins.
    auto economyEvent = std::make_shared<std::optional<Vazorodo::EconomyAnalyticsEvent>>();
    // The wall is the main game's: its credits wait in the main game's inbox, whichever board is in front.
    Transaction("OfferWallCredit", GameMode::Default)
        .Record([economyEvent] { economyEvent->emplace("OfferWall"); })
        .Grant(rewards, 1, showMessage)
        // In the same save as the item, so that the next launch knows it posted.
        .Record([serial] { UserManager::instance().SetCounter(POSTED_CREDITS_COUNTER, serial, GameMode::Default); })
        .Report([economyEvent, rewards](const TransactionOutcome&) {
            if (*economyEvent)
                Vazorodo::AnalyticsHelper::TrackEvent(**economyEvent);
            PlayFabManager::instance().WritePlayerEvent(
                "player_credited_offerwall",
                Json::MakeObject({{"Rewards", ToJson(rewards, JsonUtil::ASSEMBLY_SUFFIX)}}));
        })
        .Save(SavePolicy::Queued, [serial] { ForgetCreditsUpTo(serial); })
        .Execute();
}

void OfferWallManager::PostUnsavedCredits() {
    if (!UserManager::instance().GetUser(GameMode::Default))
        return;
    const int posted = PostedSerial();
    ForgetCreditsUpTo(posted);
    const Json unsaved = ReadUnsavedCredits();
    for (const Json& kept : unsaved.items())
        if (const int serial = kept["serial"].IntOr(0); serial > posted && kept["credits"].IntOr(0) > 0)
            PostCredit(serial, kept["credits"].IntOr(0), false);
}

// The adapter's events

bool OfferWallManager::CanDisplayFailedAlert() {
    if (m_failedAlertsDisplayed >= GetMaxFailedAlerts())
        return false;
    ++m_failedAlertsDisplayed;
    return true;
}

void OfferWallManager::OfferWallOpened() {
    UserManager::instance().SetTimer(LAST_OFFERWALL_ENGAGEMENT_TIMESTAMP, TimeManager::instance().GetServerTime());
    ViewManager::instance().SetMainCameraEnabled(false);
}

void OfferWallManager::OfferWallClosed() {
    if (AdPlatformManager::instance().GetOfferWallCreditQueueCount() <= 0)
        DisplayAlert("AlertMessage_OfferWallCreditDelay", false);
    ViewManager::instance().SetMainCameraEnabled(true);
}

void OfferWallManager::OfferWallShowFailed() {
    if (CanDisplayFailedAlert())
        DisplayAlert("AlertMessage_OfferWallUnavailable", false);
    ViewManager::instance().SetMainCameraEnabled(true);
}

void OfferWallManager::OfferWallCredited() {
    ProcessOfferWallCredits();
}

void OfferWallManager::GetOfferWallCreditsFailed() {
    if (CanDisplayFailedAlert())
        DisplayAlert("AlertMessage_OfferWallCreditFailed", true);
}
