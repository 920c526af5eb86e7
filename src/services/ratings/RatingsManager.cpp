/*
 * Carries the player from a claimed quest to a rating, feedback or support address. A qualifying
 * claim only raises a flag; the close of the last open dialog spends that flag and tries the
 * prompt, and the answers to the prompt lead to follow-up dialogs whose buttons open the
 * addresses. The config from PreInitialize must be there first: without it no prompt comes up and
 * no address opens. The yes is kept in the device's preferences, while the count and time of
 * prompts live in the user's counters and timers.
 */
#include "services/ratings/RatingsManager.h"

#include "content/text/LocalizationManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/ExternalAddress.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/platform/SystemInfoHelper.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "framework/time/TimeManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/trophies/TrophyManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/Narrator.h"

DESCRIBE(RatingsConfig, void, prereqs, promptingDays, rateUrlAndroid, rateUrlIOS, rateUrlWeb, feedbackUrlAndroid,
         feedbackUrlIOS, feedbackUrlWeb, supportUrlAndroid, supportUrlIOS, supportUrlWeb);
DESCRIBE_MANAGER(RatingsManager);

namespace {

// These are the ends of localization keys. POSITIVE and NEGATIVE serve twice: after "ButtonText_"
// they label the prompt's two buttons, and after "ConfirmMessage_" they are the message of the
// follow-up dialog.
constexpr const char* PROMPT = "RatingsDialog_Prompt";
constexpr const char* POSITIVE = "RatingsDialog_Positive";
constexpr const char* NEGATIVE = "RatingsDialog_Negative";
constexpr const char* RATE = "RatingsDialog_Rate";
constexpr const char* FEEDBACK = "RatingsDialog_Feedback";
constexpr const char* SUPPORT = "RatingsDialog_Support";
constexpr const char* NAV_ORIGIN = "prestige_5";
constexpr const char* NAV_ELEMENT = "RatingsFlow";
/// The trophy type of quests.
constexpr std::string_view QUEST_TYPE = "Quest";

std::string Message(std::string_view name) {
    return LocalizationManager::instance().GetPrefixedText("ConfirmMessage_", name);
}

std::string ButtonText(std::string_view name) {
    return LocalizationManager::instance().GetPrefixedText("ButtonText_", name);
}

// Leaves the buttons and their callbacks to the caller. Only the opening prompt asks for the
// sound; the follow-ups pass false.
std::shared_ptr<NarratorConfirmDialog::Options> NarratorOptions(std::string_view message, const char* mood,
                                                                bool playSFX) {
    auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->narratorOptions = std::make_shared<NarratorPanel::Options>(RatingsManager::NARRATOR_NAME, mood);
    options->messageText = Message(message);
    options->playSFX = playSFX;
    return options;
}

/// The address with the app's identifier in place of its token; opened outside the game unless it is empty.
void OpenWithBundleId(std::string address) {
    // The search resumes behind the inserted id, so several tokens are replaced and an id that
    // itself held the token could not loop forever. With the id "a.b", "x/%%bundleId%%/y" has its
    // token at 2, becomes "x/a.b/y", and the search goes on from 5.
    for (size_t at = address.find(RatingsConfig::BUNDLE_ID_TOKEN); at != std::string::npos;
         at = address.find(RatingsConfig::BUNDLE_ID_TOKEN, at)) {
        const std::string id = Vazorodo::SystemInfoHelper::bundleIdentifier();
        address.replace(at, std::string_view(RatingsConfig::BUNDLE_ID_TOKEN).size(), id);
        at += id.size();
    }
    if (!address.empty())
        ExternalAddress::Open(address);
}

} // namespace

void RatingsManager::OnCreate() {
    Listen(TrophyManager::trophyTierClaimedEvent, &RatingsManager::OnTrophyClaimed);
    Listen(BaseDialog::OnDialogClosed, &RatingsManager::OnDialogClosed);
}

Routine RatingsManager::PreInitialize() {
    config = ConfigManager::instance().GetConfig<RatingsConfig>();
    m_initialized = true;
    co_await NextFrame();
}

// The building state is read at the moment of the claim, not when the dialogs close. Other claims
// leave a raised flag alone, and two qualifying claims before the dialogs close still lead to one
// prompt.
void RatingsManager::OnTrophyClaimed(const std::string&, const std::string& trophyType, int) {
    if (trophyType == QUEST_TYPE && InvestmentManager::instance().buildingIsImproved())
        m_triggerPromptAfterRewardsConfirmDialog = true;
}

void RatingsManager::OnDialogClosed(BaseDialog&) {
    // The claim's reward dialogs come first: the prompt waits for the last of them.
    if (!m_triggerPromptAfterRewardsConfirmDialog || ViewManager::instance().activeDialog())
        return;
    TryShowRatingsDialog();
    // Cleared whether or not the prompt came up: a claim that CanPrompt turned down is spent, and
    // the next closed dialog does not try again.
    m_triggerPromptAfterRewardsConfirmDialog = false;
}

// Beyond what the prerequisites test, the prompting days, the seen marks and the number of earlier
// prompts have no say here.
bool RatingsManager::CanPrompt() const {
    if (!config) {
        Log::Warning("Config is not set.");
        return false;
    }
    return GameModeRecord::current().gameMode == GameMode::Default && !GetHasRated() &&
           PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

bool RatingsManager::TryShowRatingsDialog() {
    if (!CanPrompt())
        return false;
    auto options = NarratorOptions(PROMPT, NarratorStateName::HAPPY, true);
    options->acceptButtonText = ButtonText(POSITIVE);
    options->acceptButtonCallback = Guard(&RatingsManager::OnRatingsPromptPositive);
    options->cancelButtonText = ButtonText(NEGATIVE);
    options->cancelButtonCallback = Guard(&RatingsManager::OnRatingsPromptNegative);
    // A prompt that did not come up is neither counted nor timed.
    if (!DialogHelper::DisplayNarratorConfirmDialog(options, true))
        return false;
    IncrementPrompts();
    return true;
}

void RatingsManager::OnRatingsPromptPositive() {
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(NAV_ORIGIN, NAV_ELEMENT, "yes_button",
                                                   Vazorodo::AnalyticsHelper::NAV_ACTION_CLICKED);
    // Only Android's store takes the player to its rating page from here.
    if (Vazorodo::PlatformUtil::isAndroid()) {
        auto options = NarratorOptions(POSITIVE, NarratorStateName::HAPPY, false);
        options->acceptButtonText = ButtonText(RATE);
        options->acceptButtonCallback = Guard(&RatingsManager::DeepLinkToRate);
        DialogHelper::DisplayNarratorAcceptDialog(options, false);
    }
    // The yes itself is what counts, whether or not the player goes on to press the rate button.
    // From here on CanPrompt refuses.
    SetHasRated(true);
}

// Stores nothing, so a later qualifying claim may bring the prompt up again.
void RatingsManager::OnRatingsPromptNegative() {
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(NAV_ORIGIN, NAV_ELEMENT, "no_button",
                                                   Vazorodo::AnalyticsHelper::NAV_ACTION_CLICKED);
    auto options = NarratorOptions(NEGATIVE, NarratorStateName::NEUTRAL, false);
    options->acceptButtonText = ButtonText(FEEDBACK);
    options->acceptButtonCallback = Guard(&RatingsManager::DeepLinkToFeedback);
    options->cancelButtonText = ButtonText(SUPPORT);
    options->cancelButtonCallback = Guard(&RatingsManager::DeepLinkToSupport);
    DialogHelper::DisplayNarratorConfirmDialog(options, true);
}

void RatingsManager::DeepLinkToRate() {
    if (!config)
        return;
    using namespace Vazorodo::PlatformUtil;
    // Other platforms get an empty address, which OpenWithBundleId does not open.
    OpenWithBundleId(isAndroid() ? config->rateUrlAndroid : isIPhone() ? config->rateUrlIOS : std::string());
}

void RatingsManager::DeepLinkToFeedback() {
    if (config && Vazorodo::PlatformUtil::isAndroid())
        OpenWithBundleId(config->feedbackUrlAndroid);
}

void RatingsManager::DeepLinkToSupport() {
    if (!config)
        return;
    using namespace Vazorodo::PlatformUtil;
    OpenWithBundleId(isAndroid() ? config->supportUrlAndroid : isIPhone() ? config->supportUrlIOS : std::string());
}

bool RatingsManager::GetHasRated() const {
    return PlayerPrefsHelper::GetBool(HAS_RATED_KEY);
}

void RatingsManager::SetHasRated(bool value) {
    PlayerPrefsHelper::SetBool(HAS_RATED_KEY, value);
}

// Day 3 gives "RatingsPromptByDaysPlayed_3", so each day has its own mark on the device.
std::string RatingsManager::GetHasSeenKey(int day) {
    return HAS_SEEN_PREFIX + std::to_string(day);
}

bool RatingsManager::GetHasSeen(int day) const {
    return PlayerPrefsHelper::GetBool(GetHasSeenKey(day));
}

void RatingsManager::SetHasSeen(int day, bool value) {
    PlayerPrefsHelper::SetBool(GetHasSeenKey(day), value);
}

int RatingsManager::GetPrompts() const {
    return UserManager::instance().GetCounter(RATINGS_PROMPTS_KEY);
}

void RatingsManager::SetPrompts(int count) {
    UserManager::instance().SetCounter(RATINGS_PROMPTS_KEY, count);
}

int RatingsManager::GetLastPromptTime() const {
    return UserManager::instance().GetTimer(LAST_RATINGS_PROMPT_KEY);
}

void RatingsManager::SetLastPromptTime(int time) {
    UserManager::instance().SetTimer(LAST_RATINGS_PROMPT_KEY, time);
}

// Called by TryShowRatingsDialog after the dialog is up. The count is read, raised and written
// back, so 2 becomes 3.
void RatingsManager::IncrementPrompts() {
    SetLastPromptTime(TimeManager::instance().GetServerTime());
    SetPrompts(GetPrompts() + 1);
}

// Without a config this gives empty prerequisites, whereas CanPrompt refuses outright in that
// case.
Prerequisites RatingsManager::GetPrereqs() const {
    if (!config) {
        Log::Warning("Config is not set.");
        return {};
    }
    return config->prereqs;
}

std::vector<int32_t> RatingsManager::GetPromptingDays() const {
    if (!config) {
        Log::Warning("Config is not set.");
        return {};
    }
    return config->promptingDays;
}

// The days need not be sorted, since the whole list is scanned. With days 3, 7 and 14 and 10 days
// played, 3 and 7 qualify and 7 is returned; with 2 days played, or without a config, the result
// is 0.
int RatingsManager::GetClosestPromptingDay() const {
    const std::vector<int32_t> days = GetPromptingDays();
    const int played = TimeManager::instance().GetDaysPlayed();
    int closest = 0;
    for (const int32_t day : days)
        if (day <= played)
            closest = std::max(closest, day);
    return closest;
}
