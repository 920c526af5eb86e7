/*
 * Indexes the configured events by name, picks the eligible, upcoming or expired one, and holds
 * the one being played. PreInitialize fills the two maps and asks for the saves, Initialize loads
 * them and marks the manager initialized, and until then the single-event selectors answer null.
 * Selections are worked out anew on each call from conditions and clock, whereas the activated
 * schedule stays fixed until it is replaced or DeactivateEvent clears it. Activation also copies
 * its names into the shared GameModeRecord, so the two must change together. What the player has
 * seen, is owed or was paid is kept as UserManager flags keyed by schedule name.
 */
#include "events/UserEventManager.h"

#include "events/UserEventTemplateConfig.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/ConfigIndex.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/EventSaves.h"
#include "state/user/UserManager.h"
#include "tutorials/BaseTutorial.h"
#include "tutorials/TutorialManager.h"

DESCRIBE(UserEventsConfig, void, prunePeriod, navigationButtonHighlightCooldownPeriod, unlockLevel, prereqs, templates,
         schedules);
DESCRIBE_MANAGER(UserEventManager);

namespace {

// An empty string stands for no schedule, so the name getters need no null check of their own.
std::string NameOf(const UserEventManager::Schedule& schedule) {
    return schedule ? schedule->name : "";
}

std::string TemplateNameOf(const UserEventManager::Schedule& schedule) {
    return schedule ? schedule->templateName : "";
}

} // namespace

void UserEventManager::OnCreate() {
    JoinLeaderboardEvents();
    Listen(TutorialManager::onFinishTutorialEvent, &UserEventManager::OnTutorialFinished);
    // Claimed before the answers are installed, so that an older manager destroyed later sees it
    // is no longer the filler and leaves them alone.
    s_recordFiller = this;
    GameModeRecord& record = GameModeRecord::current();
    record.ClearEvents();
    EventSaves& saves = EventSaves::current();
    const Ref<UserEventManager> self = this;
    // Wraps a question about the manager into a function without arguments that can be stored and
    // called later. The reference is tested at each call, and when it is no longer set the answer
    // is an empty value of the question's own type: a null save or an empty name.
    const auto answer = [self](auto question) {
        return [self, question] { return self ? question(*self) : decltype(question(*self))(); };
    };
    saves.activatedEventUserModel =
        answer([](UserEventManager& events) { return events.GetActivatedEventUserModel(); });
    // An eligible event decides the answer even when it has no save yet; the last expired event is
    // asked only when none is eligible.
    saves.inactiveEventUserModel = answer([](UserEventManager& events) {
        return events.HasEligibleEvent() ? events.GetEligibleEventUserModel() : events.GetLastExpiredEventUserModel();
    });
    record.eligibleScheduleName = answer([](UserEventManager& events) { return events.GetEligibleScheduleName(); });
    record.eligibleTemplateName = answer([](UserEventManager& events) { return events.GetEligibleTemplateName(); });
    record.keyTemplateName = answer([](UserEventManager& events) { return TemplateNameOf(events.GetKeySchedule()); });
}

void UserEventManager::OnDestroy() {
    LeaveLeaderboardEvents();
    // When a new manager was created before this one went, the record and the saves hold the new
    // one's answers, and clearing them here would wipe those.
    if (s_recordFiller != this)
        return;
    s_recordFiller = nullptr;
    GameModeRecord::current().ClearEvents();
    EventSaves::current() = {};
}

void UserEventManager::FillRecord(const Schedule& schedule, const EventTemplate& eventTemplate) {
    GameModeRecord& record = GameModeRecord::current();
    // Cleared before the check, so a null schedule or template leaves the record saying that no
    // event is activated, with nothing left of the previous one. DeactivateEvent relies on this by
    // passing two nulls.
    record.ClearActivatedEvent();
    if (!schedule || !eventTemplate)
        return;
    record.hasActivatedEvent = true;
    record.activatedScheduleName = schedule->name;
    record.activatedTemplateName = schedule->templateName;
    record.activatedNarratorName = eventTemplate->narratorName;
    record.activatedConfigFileNames = eventTemplate->GetConfigFileNames();
}

Routine UserEventManager::PreInitialize() {
    ReloadEventUserModelsOnNextInit();
    // Emptied before the load, so that when no config is found no entries of an earlier load
    // remain. An activated event survives this, because its schedule and template are held by
    // their own shared pointers.
    m_templateConfigsByName.clear();
    m_scheduleConfigsByName.clear();
    m_config = ConfigManager::instance().GetConfig<UserEventsConfig>(ConfigManager::DEFAULT_DIRECTORY, {}, true);
    if (m_config) {
        IndexByName(m_templateConfigsByName, m_config->templates);
        IndexByName(m_scheduleConfigsByName, m_config->schedules);
    }
    co_await NextFrame();
}

Routine UserEventManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    // Reads and clears the request in one step: the saves are loaded once for each time they were
    // asked for, and an initialization without such a request keeps those in memory.
    if (std::exchange(m_loadEventUserModelsOnNextInit, false))
        LoadEventUserModels();
    // The next board registers its own.
    m_userEventPromoGameboardLocators.clear();
    m_refreshRedDotStateOnNextUpdate = true;
    // Set after the saves are loaded, since IsReady, and with it the selection of events, depends
    // on it.
    m_initialized = true;
    co_await NextFrame();
}

Routine UserEventManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

// Without a config the manager counts as enabled, but the maps are then empty and no event can be
// selected.
bool UserEventManager::IsEnabled() const {
    return !m_config || PrerequisiteHelper::CheckPrerequisites(m_config->prereqs);
}

bool UserEventManager::IsReady() const {
    return m_initialized && IsEnabled() && TutorialManager::instance().IsIntroductionFTUEFinished();
}

// Inside an event the prestige level is not asked, so the mode being played is never reported as
// locked.
bool UserEventManager::IsUnlocked() const {
    return GameManager::CurrentMode() == GameMode::UserEvent ||
           PrestigeManager::instance().GetTotalPrestigeLevel() >= GetUnlockLevel();
}

UserEventManager::Schedule UserEventManager::GetScheduleConfig(const std::string& scheduleName) const {
    Schedule schedule = ValueOr(m_scheduleConfigsByName, scheduleName);
    if (!schedule)
        Log::Warning("Cannot find user event schedule config for {}.", scheduleName);
    return schedule;
}

// An empty name is warned of separately and never looked up. Both failures return null, so callers
// must test the result.
UserEventManager::EventTemplate UserEventManager::GetTemplateConfig(const std::string& templateName) const {
    if (templateName.empty()) {
        Log::Warning("UserEventManager template configs are null.");
        return nullptr;
    }
    EventTemplate eventTemplate = ValueOr(m_templateConfigsByName, templateName);
    if (!eventTemplate)
        Log::Warning("Cannot find user event template config for {}.", templateName);
    return eventTemplate;
}

// A null schedule or one without a template name gives null quietly here, without the warning
// GetTemplateConfig would log. The name test also guards the dereference after it.
UserEventManager::EventTemplate UserEventManager::GetTemplateOf(const Schedule& schedule) const {
    return TemplateNameOf(schedule).empty() ? nullptr : GetTemplateConfig(schedule->templateName);
}

std::vector<UserEventManager::Schedule> UserEventManager::GetScheduleConfigs() const {
    return ValuesOf(m_scheduleConfigsByName);
}

// The schedule's start and end are not compared here: beyond having a template, only its
// conditions decide. A schedule whose template is not configured is refused before they are run,
// with a warning at each check.
bool UserEventManager::IsEventEligible(const Schedule& scheduleConfig) const {
    return scheduleConfig && GetTemplateConfig(scheduleConfig->templateName) &&
           PrerequisiteHelper::CheckPrerequisites(scheduleConfig->prereqs);
}

UserEventManager::Schedule UserEventManager::GetEligibleScheduleConfig() const {
    // Nothing is cached, so two calls in a row may differ when a condition changes between them.
    // Code that needs several facts about one event should keep the returned schedule instead of
    // asking again.
    if (!m_scheduleConfigsByName.empty() && IsReady())
        for (const auto& [name, schedule] : m_scheduleConfigsByName)
            if (IsEventEligible(schedule))
                return schedule;
    return nullptr;
}

std::string UserEventManager::GetEligibleScheduleName() const {
    return NameOf(GetEligibleScheduleConfig());
}

std::string UserEventManager::GetEligibleTemplateName() const {
    return TemplateNameOf(GetEligibleScheduleConfig());
}

UserEventManager::EventTemplate UserEventManager::GetEligibleTemplateConfig() const {
    return GetTemplateOf(GetEligibleScheduleConfig());
}

// The function passed in gives each schedule a number of seconds, and a result below 1 takes that
// schedule out of the choice. This is how callers add their own filter: they return 0 for what
// must not be chosen.
UserEventManager::Schedule
UserEventManager::SelectNearest(const std::function<int(const UserEventScheduleConfig&)>& time) const {
    if (m_scheduleConfigsByName.empty() || !IsReady())
        return nullptr;
    Schedule nearest;
    int least = 0;
    for (const auto& [name, schedule] : m_scheduleConfigsByName) {
        const int seconds = time(*schedule);
        // The null test lets the first candidate in, as nothing of 1 or more is below the initial
        // 0. The strict comparison keeps the earlier of equals: of 0, 500, 300 and 300 seconds,
        // the first 300 wins.
        if (seconds >= 1 && (!nearest || seconds < least)) {
            nearest = schedule;
            least = seconds;
        }
    }
    return nearest;
}

UserEventManager::Schedule UserEventManager::GetNextEventScheduledToStart() const {
    return SelectNearest(
        [](const auto& schedule) { return schedule.CanPreview() ? schedule.GetTimeLeftToStart() : 0; });
}

std::string UserEventManager::GetUpcomingEventTemplateName() const {
    return TemplateNameOf(GetNextEventScheduledToStart());
}

UserEventManager::EventTemplate UserEventManager::GetUpcomingEventTemplateConfig() const {
    return GetTemplateOf(GetNextEventScheduledToStart());
}

// Only the time to the end is asked; whether the event has started is not tested here.
UserEventManager::Schedule UserEventManager::GetNextEventScheduledToEnd() const {
    return SelectNearest(&UserEventScheduleConfig::GetTimeLeftToEnd);
}

// The least time since the end means the latest end: of events over for 100 and 5000 seconds, the
// first is chosen.
UserEventManager::Schedule UserEventManager::GetLastExpiredScheduleConfig() const {
    return SelectNearest(&UserEventScheduleConfig::GetTimeSinceEnded);
}

UserEventManager::Schedule UserEventManager::GetLastPlayedAndExpiredScheduleConfig() const {
    return SelectNearest(
        [&](const auto& schedule) { return HasEventUserModel(schedule.name) ? schedule.GetTimeSinceEnded() : 0; });
}

std::vector<UserEventManager::Schedule> UserEventManager::GetExpiredScheduleConfigs() const {
    auto schedules = GetScheduleConfigs();
    // The same limit of one second as in SelectNearest, so both agree on when an event counts as
    // over.
    std::erase_if(schedules, [](const Schedule& schedule) { return schedule->GetTimeSinceEnded() < 1; });
    return schedules;
}

bool UserEventManager::CanActivateEvent(const Schedule& scheduleConfig) const {
    return IsReadyAndUnlocked() && IsEventEligible(scheduleConfig);
}

bool UserEventManager::TryActivateEvent(const std::string& scheduleName) {
    const Schedule schedule = GetScheduleConfig(scheduleName);
    // An unknown name gives a null schedule, which fails this check too. Failure returns before
    // anything is changed, so an event activated earlier stays activated and the record stays as
    // it was.
    if (!CanActivateEvent(schedule)) {
        Log::Error("Unable to activate event {}, activation check failed.", scheduleName);
        return false;
    }
    m_activatedSchedule = schedule;
    // Cannot be null here, because the eligibility check has just found this template.
    m_activatedTemplate = GetTemplateOf(schedule);
    FillRecord(m_activatedSchedule, m_activatedTemplate);
    // Still the main game's save: the tier rewards of the event's leaderboard are owed from here on, unless the clock
    // has gone back into an event that was paid already.
    if (HasLeaderboardTierRewards(m_activatedTemplate) && !IsEndOfEventPaid(scheduleName))
        SetHasNotSeenEndOfEventDialog(scheduleName, true);
    // The invitation is for a player who has not come in yet: one who has needs it no more, back on the board, and is
    // owed the end as the invitation would have owed it.
    if (!HasSeenNewEventDialog(scheduleName)) {
        // Stops the new-event dialog from being offered later for an event already entered. For a
        // template without tier rewards, this first entry is the only one that marks the end as
        // owed; later entries skip both branches.
        SetHasSeenNewEventDialog(scheduleName, true);
        if (!IsEndOfEventPaid(scheduleName))
            SetHasNotSeenEndOfEventDialog(scheduleName, true);
    }
    CarryOverSharedIntroduction();
    return true;
}

// A template "A" gives the shared tutorial name followed by "_A". OnTutorialFinished recognizes
// these names by that prefix, so the two must keep the same form.
std::string UserEventManager::IntroductionTutorialOf(const std::string& templateName) {
    return std::string(EVENT_INTRODUCTION_TUTORIAL) + "_" + templateName;
}

void UserEventManager::CarryOverSharedIntroduction() const {
    UserManager& users = UserManager::instance();
    const auto heard = [&](const std::string& tutorial) {
        return users.GetFlag(TutorialManager::FLAG_PREFIX + tutorial, GameMode::Default);
    };
    // The shared flag alone does not prove an old save, as OnTutorialFinished sets it too. In that
    // case the template's own flag is set as well, and one such flag ends the work here. The flag
    // written below has the same effect, so the carry-over is not repeated while that template
    // stays configured.
    if (!config() || !heard(EVENT_INTRODUCTION_TUTORIAL) ||
        std::ranges::any_of(config()->templates, [&](const EventTemplate& entry) {
            return entry && heard(IntroductionTutorialOf(entry->name));
        }))
        return;
    Schedule first;
    // Takes the entered event with the earliest start: of two that started at 1000 and 2000, the
    // one from 1000. When no configured event was entered, nothing is written.
    for (const Schedule& schedule : GetScheduleConfigs())
        if (users.GetFlag("HasEnteredEvent_" + schedule->name, GameMode::Default) &&
            (!first || schedule->GetStartTimestamp() < first->GetStartTimestamp()))
            first = schedule;
    if (first)
        users.SetFlag(TutorialManager::FLAG_PREFIX + IntroductionTutorialOf(first->templateName), true,
                      GameMode::Default);
}

void UserEventManager::OnTutorialFinished(BaseTutorial& tutorial) {
    const std::string& name = tutorial.name();
    // The underscore keeps the shared tutorial itself from matching. The shared flag is set only
    // once the template's own flag stands in the main save, so it follows a recorded introduction.
    if (name.starts_with(std::string(EVENT_INTRODUCTION_TUTORIAL) + "_") &&
        UserManager::instance().GetFlag(TutorialManager::FLAG_PREFIX + name, GameMode::Default))
        UserManager::instance().SetFlag(TutorialManager::FLAG_PREFIX + std::string(EVENT_INTRODUCTION_TUTORIAL), true,
                                        GameMode::Default);
}

void UserEventManager::DeactivateEvent() {
    m_activatedSchedule = nullptr;
    m_activatedTemplate = nullptr;
    // Clearing the two pointers alone would leave the event's names in the record, where other
    // code would still read it as activated.
    FillRecord(nullptr, nullptr);
}

std::string UserEventManager::GetActivatedScheduleName() const {
    return NameOf(m_activatedSchedule);
}

std::string UserEventManager::GetActivatedTemplateName() const {
    return TemplateNameOf(m_activatedSchedule);
}

// Stores a time rather than a flag, and names the main save, so that a call from inside an event
// does not put it in the event's own save.
void UserEventManager::MarkRunningEventSeen() {
    UserManager::instance().SetTimer(NAVIGATION_BUTTON_HIGHLIGHT_LAST_SEEN, TimeManager::instance().GetServerTime(),
                                     GameMode::Default);
}

bool UserEventManager::HasSeenNewEventDialog(const std::string& scheduleName) const {
    return UserManager::instance().GetFlag(std::string(HAS_SEEN_EVENT_INTERSTITIAL_FLAG) + scheduleName);
}

// No mode is passed here or in the matching getter, unlike the owed and paid flags, which name the
// main save. The two calls must stay alike, or one would read a different save from the one the
// other wrote.
void UserEventManager::SetHasSeenNewEventDialog(const std::string& scheduleName, bool value) {
    UserManager::instance().SetFlag(std::string(HAS_SEEN_EVENT_INTERSTITIAL_FLAG) + scheduleName, value);
}

// True means the end is still to be settled, the reverse sense of the new-event flag, where true
// means done.
bool UserEventManager::HasNotSeenEndOfEventDialog(const std::string& scheduleName) const {
    return UserManager::instance().GetFlag(std::string(HAS_NOT_SEEN_END_OF_EVENT_INTERSTITIAL_FLAG) + scheduleName,
                                           GameMode::Default);
}

void UserEventManager::SetHasNotSeenEndOfEventDialog(const std::string& scheduleName, bool value) {
    UserManager::instance().SetFlag(std::string(HAS_NOT_SEEN_END_OF_EVENT_INTERSTITIAL_FLAG) + scheduleName, value,
                                    GameMode::Default);
}

bool UserEventManager::IsEndOfEventPaid(const std::string& scheduleName) const {
    UserManager& users = UserManager::instance();
    if (users.GetFlag(std::string(END_OF_EVENT_PAID_FLAG) + scheduleName, GameMode::Default))
        return true;
    // A save from before the flag holds the payout only in the log, one line an end, as "name:outcome".
    const auto* logs = users.GetGameLogs(GameMode::Default);
    const auto* lines = logs ? Lookup(*logs, GameLogType::EVENT) : nullptr;
    // The colon must follow the name directly, so "Race" does not match the line "Race2:won",
    // which also starts with it. The length test comes first to keep the index inside the message.
    // Without logs the event counts as unpaid.
    return lines && std::ranges::any_of(*lines, [&](const auto& line) {
               return line && line->msg.size() > scheduleName.size() && line->msg.starts_with(scheduleName) &&
                      line->msg[scheduleName.size()] == ':';
           });
}

// The paid test overrules an owed flag that is still set, so a payout known only from the log is
// not made twice.
bool UserEventManager::IsEndOfEventOwed(const std::string& scheduleName) const {
    return HasNotSeenEndOfEventDialog(scheduleName) && !IsEndOfEventPaid(scheduleName);
}

std::string UserEventManager::TryAppendActiveEventTemplateName(const std::string& key) const {
    return GameModeRecord::current().TryAppendActiveEventTemplateName(key);
}

// An activated event is taken without asking whether the manager is ready, while the three
// fallbacks all give null until it is. The result can therefore be null, which OnCreate's stored
// answer turns into an empty template name.
UserEventManager::Schedule UserEventManager::GetKeySchedule() const {
    Schedule schedule = HasActivatedEvent() ? m_activatedSchedule : GetEligibleScheduleConfig();
    if (!schedule)
        schedule = GetNextEventScheduledToStart();
    if (!schedule)
        schedule = GetLastExpiredScheduleConfig();
    return schedule;
}

std::string UserEventManager::TryAppendEligibleEventTemplateName(const std::string& key) const {
    return GameModeRecord::current().TryAppendEligibleEventTemplateName(key);
}
