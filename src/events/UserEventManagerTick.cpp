// The manager's tick: the end of a running event, and in the main game the promotion, the new-event dialog, the badge
// and the start of the end-of-event flow.
#include "content/text/LocalizationManager.h"
#include "engine/scene/Time.h"
#include "events/UserEventManager.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/trophies/DefaultTrophyConfig.h"
#include "progression/trophies/TrophiesConfig.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/NarratorDialog.h"

namespace {

/// Speaks the feature's alerts.
const char* const ALERT_NARRATOR = "orla";

std::shared_ptr<NarratorPanel::Options> AlertNarrator() {
    auto narrator = std::make_shared<NarratorPanel::Options>();
    narrator->narratorName = ALERT_NARRATOR;
    narrator->narratorState = NarratorStateName::NEUTRAL;
    return narrator;
}

// Any mode but the event's counts as the main game here, so steps that need GameMode::Default
// check for it themselves.
bool IsMainGame() {
    return GameManager::CurrentMode() != GameMode::UserEvent;
}

} // namespace

void UserEventManager::OnUpdate() {
    if (!m_initialized || !GameManager::IsReady() || !IsReady() || !IsUnlocked())
        return;
    if (m_tick.Every(UPDATE_INTERVAL))
        Tick();
}

void UserEventManager::Tick() {
    if (std::exchange(m_refreshRedDotStateOnNextUpdate, false))
        RefreshRedDotState();
    if (IsMainGame())
        TickMainGame();
    else
        TickEvent();
}

// The steps stand in order of priority, and an earlier one ends the tick: a new event's dialog or
// an open screen, then results still showing, then a season that is due to change, and last the
// end-of-event flow. That flow goes from None to Refreshing to Completed and back to None, for one
// owed end at a time.
void UserEventManager::TickMainGame() {
    RefreshUserEventPromoGameboardLocations();
    if (TryDisplayInterstitialDialog() || !CanDisplayEndOfEventInterstitialDialogs())
        return;
    // Each end is shown whole: the next one is neither settled nor waited for over the results of the last.
    if (AreEndOfEventResultsShowing())
        return;
    // A season that has run out changes first, and sets back what the town holds: the end is paid after it, into the
    // new season. Answers that have come are asked for again then, as the restart may drop them.
    if (PrestigeManager::instance().IsResetDue()) {
        // A refresh still running is left alone: it finishes, and a later tick sets back its
        // result here if the reset is still due.
        if (lastEventLeaderboardRefreshState == LastEventLeaderboardRefreshState::Completed) {
            lastEventLeaderboardRefreshState = LastEventLeaderboardRefreshState::None;
            // With the count at 0 the next try holds the player again with the loading dialog.
            m_endOfEventTries = 0;
            FinishRefresh();
        }
        return;
    }
    switch (lastEventLeaderboardRefreshState) {
    case LastEventLeaderboardRefreshState::Completed:
        DisplayEndOfEventInterstitial();
        // Back to None also when nothing was paid, so that a later tick can ask again.
        lastEventLeaderboardRefreshState = LastEventLeaderboardRefreshState::None;
        break;
    case LastEventLeaderboardRefreshState::None:
        if (TimeManager::instance().GetServerTime() < m_refreshRetryAt)
            break;
        // Set before the routine starts, because the routine can end without waiting, and its own
        // new state must not be overwritten with Refreshing.
        lastEventLeaderboardRefreshState = LastEventLeaderboardRefreshState::Refreshing;
        StartRoutine(RefreshLastExpiredEventLeaderboard([self = Ref<UserEventManager>(this)] {
            if (self)
                self->lastEventLeaderboardRefreshState = LastEventLeaderboardRefreshState::Completed;
        }));
        break;
    case LastEventLeaderboardRefreshState::Refreshing:
        break;
    }
}

// Ends the visit to an event whose time is up; the pay comes later, from TickMainGame. The flag
// keeps the following ticks from opening a second dialog, and closing the dialog lowers it.
void UserEventManager::TickEvent() {
    if (m_expireDialogActive || !m_activatedSchedule || m_activatedSchedule->GetTimeLeftToEnd() > 0)
        return;
    m_expireDialogActive = true;
    auto options = std::make_shared<NarratorDialog::Options>();
    options->message = LocalizationManager::instance().GetPrefixedText("AlertMessage_", "UserEventExpired");
    options->narratorOptions = AlertNarrator();
    options->onCloseCallback = [self = Ref<UserEventManager>(this)] {
        if (!self)
            return;
        self->m_expireDialogActive = false;
        ViewManager::instance().CloseAllDialogs();
        GameManager::instance().StartRoutine(GameManager::instance().SwitchModeToDefault());
    };
    DialogHelper::DisplayNarratorDialog(options, true);
}

void UserEventManager::DisplayFeatureLockedDialog() const {
    const std::string message = LocalizationManager::instance().GetPrefixedText(
        "AlertMessage_", "UserEventFeatureLocked", {{"level", std::to_string(GetUnlockLevel())}});
    DialogHelper::DisplayNarratorAlertDialog(message, AlertNarrator(), nullptr, false);
}

// Returns true when the tick must stop here, which does not mean that a dialog opened: an
// unfinished tutorial, an open screen, or an unseen event in a mode other than Default give true
// as well.
bool UserEventManager::TryDisplayInterstitialDialog() {
    if (!TutorialManager::instance().IsTutorialFinished(EVENT_INTRODUCTION_TUTORIAL))
        return true;
    if (ViewManager::instance().activeScreen())
        return true;
    const Schedule eligible = GetEligibleScheduleConfig();
    if (!eligible || eligible->name.empty() || HasSeenNewEventDialog(eligible->name))
        return false;
    if (GameManager::CurrentMode() == GameMode::Default) {
        DialogHelper::DisplayUserEventInfoDialog(true);
        // Seen is marked at once, so the following ticks do not open the dialog again. The mark
        // for the end, set after it, is the one that SettleEndOfEvent takes back.
        SetHasSeenNewEventDialog(eligible->name, true);
        // A clock that goes back into an event that was paid owes it no second end.
        if (!IsEndOfEventPaid(eligible->name))
            SetHasNotSeenEndOfEventDialog(eligible->name, true);
    }
    return true;
}

UserEventManager::Schedule UserEventManager::GetOwedEndOfEventScheduleConfig() const {
    // The oldest first, so that each is paid in the order in which it ended.
    Schedule owed;
    // An end counts when the player has a save for that event and it is still owed. Between ends
    // 300 and 100 ago, the one 300 ago is taken; at equal times the first in the list stays.
    for (const Schedule& schedule : GetExpiredScheduleConfigs())
        if (!schedule->name.empty() && HasEventUserModel(schedule->name) && IsEndOfEventOwed(schedule->name) &&
            (!owed || schedule->GetTimeSinceEnded() > owed->GetTimeSinceEnded()))
            owed = schedule;
    return owed;
}

bool UserEventManager::CanDisplayEndOfEventInterstitialDialogs() const {
    return IsReady() && GetOwedEndOfEventScheduleConfig() != nullptr;
}

void UserEventManager::RegisterUserEventPromoGameboardLocations(
    const std::vector<Ref<UserEventPromoGameboardLocator>>& locators) {
    m_userEventPromoGameboardLocators = locators;
    RefreshUserEventPromoGameboardLocations();
}

void UserEventManager::RefreshUserEventPromoGameboardLocations() {
    if (m_userEventPromoGameboardLocators.empty())
        return;
    // An eligible event goes before an upcoming one. Without a template to show, or while the
    // feature is not ready or locked, the places are switched off.
    const EventTemplate shown = HasEligibleEvent() ? GetEligibleTemplateConfig() : GetUpcomingEventTemplateConfig();
    const bool show = shown && IsReadyAndUnlocked();
    for (const auto& locator : m_userEventPromoGameboardLocators) {
        if (!locator)
            continue;
        if (show)
            locator->Populate(shown);
        else
            locator->Deactivate();
    }
}

void UserEventManager::RefreshRedDotState() {
    if (GameManager::CurrentMode() != GameMode::Default || !IsReadyAndUnlocked())
        return;
    const std::string eligible = GetEligibleScheduleName();
    // An event other than the one the badge was lit for sets the badge back, and the next lines
    // light it in the same call. For the same event a badge that was turned off stays off.
    if (!eligible.empty() && !m_redDotEventScheduleName.empty() && eligible != m_redDotEventScheduleName)
        m_redDotState = RedDotState::NotReady;
    if (m_redDotState == RedDotState::NotReady && !eligible.empty()) {
        m_redDotState = RedDotState::On;
        m_redDotEventScheduleName = eligible;
    }
}

// NotReady is left as it is, so turning off an unlit badge does not use up the next event's.
void UserEventManager::TurnOffRedDot() {
    if (m_redDotState == RedDotState::On)
        m_redDotState = RedDotState::Off;
}

// No value means that the template or its trophies are absent; an empty list means that there is
// no milestone whose prerequisites are met.
std::optional<std::vector<std::shared_ptr<UserEventTrophyConfig>>>
UserEventManager::GetEventTrophyConfigs(const std::string& templateName) const {
    const EventTemplate eventTemplate = GetTemplateConfig(templateName);
    const auto trophies = eventTemplate ? eventTemplate->GetConfig<TrophiesConfig>(eventTemplate->trophies) : nullptr;
    if (!trophies)
        return std::nullopt;
    std::vector<std::shared_ptr<UserEventTrophyConfig>> milestones;
    for (const auto& trophy : trophies->GetTrophyConfigs())
        if (auto milestone = std::dynamic_pointer_cast<UserEventTrophyConfig>(trophy))
            if (PrerequisiteHelper::CheckPrerequisites(milestone->GetPrerequisites()))
                milestones.push_back(std::move(milestone));
    return milestones;
}

std::vector<std::shared_ptr<ITrophyConfig>>
UserEventManager::GetEventPassTrophyConfigs(const std::string& templateName) const {
    const EventTemplate eventTemplate = GetTemplateConfig(templateName);
    const auto trophies = eventTemplate ? eventTemplate->GetConfig<TrophiesConfig>(eventTemplate->trophies) : nullptr;
    if (!trophies)
        return {};
    // The twins stand in the same places among the pass's milestones as the milestones among theirs.
    std::vector<std::shared_ptr<UserEventTrophyConfig>> milestones;
    std::vector<std::shared_ptr<ITrophyConfig>> passMilestones;
    // Both lists take in the config's milestones whether or not their prerequisites are met, so
    // that places are counted before anything is filtered.
    for (const auto& trophy : trophies->GetTrophyConfigs())
        if (auto milestone = std::dynamic_pointer_cast<UserEventTrophyConfig>(trophy))
            milestones.push_back(std::move(milestone));
        else if (std::dynamic_pointer_cast<UserEventPassTrophyConfig>(trophy))
            passMilestones.push_back(trophy);
    // Gets one entry per shown milestone, in the order of GetEventTrophyConfigs, so the two lists
    // can be walked side by side.
    std::vector<std::shared_ptr<ITrophyConfig>> twins;
    for (const auto& shown : GetEventTrophyConfigs(templateName).value_or(decltype(milestones){})) {
        // With milestones A, B, C and pass milestones P, Q, where B is hidden: A is at place 0 and
        // gets P, C is at place 2, past the end of the pass list, and gets null. Counting among
        // the shown ones would pair C with Q.
        const auto place = std::ranges::find(milestones, shown) - milestones.begin();
        twins.push_back(place < std::ssize(passMilestones) ? passMilestones[size_t(place)] : nullptr);
    }
    return twins;
}

std::optional<Rewards> UserEventManager::GetEventRewards(const std::string& templateName) const {
    const auto milestones = GetEventTrophyConfigs(templateName);
    if (!milestones)
        return std::nullopt;
    Rewards rewards;
    // The highest tier's rewards come first: a milestone with 3 tiers gives those of 3, 2 and 1,
    // and one with a top tier of 0 gives none.
    for (const auto& milestone : *milestones)
        for (int tier = milestone->GetMaxTier(); tier >= 1; --tier)
            for (auto& reward : milestone->GetRewards(tier))
                rewards.push_back(std::move(reward));
    return rewards;
}

std::optional<Rewards> UserEventManager::GetEligibleEventRewards() const {
    const std::string name = GetEligibleTemplateName();
    // An empty name gives no value without looking up a template.
    return name.empty() ? std::nullopt : GetEventRewards(name);
}

std::optional<Rewards> UserEventManager::GetUpcomingEventRewards() const {
    const std::string name = GetUpcomingEventTemplateName();
    return name.empty() ? std::nullopt : GetEventRewards(name);
}
