#pragma once

#include <optional>

#include "engine/scene/Throttle.h"
#include "events/UserEventPromoGameboardLocator.h"
#include "events/UserEventTemplateConfig.h"
#include "events/UserEventsConfig.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/BaseManager.h"
#include "rewards/RewardGrant.h"
#include "rewards/transactions/Transaction.h"

class BaseDialog;
class BaseTutorial;
class ITrophyConfig;
class LoadingDialog;
struct UserEventCompleteDialogOptions;
struct UserEventCompletedTierUpdateDialogOptions;
class UserEventTrophyConfig;
class UserModel;

/// The live events: which one is on, which is being played, and the save of each. What it answers about the mode,
/// the activated event and the saves, it also keeps in the `GameModeRecord` for the layers below.
///
/// Once a second it ends a running event whose time is up, or, in the main game, fills the board's promotion, shows
/// the new-event dialog once per event and pays out the events that are over, one at a time and the oldest first.
class UserEventManager : public BaseManager<UserEventManager> {
public:
    using Schedule = std::shared_ptr<UserEventScheduleConfig>;
    using EventTemplate = std::shared_ptr<UserEventTemplateConfig>;
    using VoidDelegate = std::function<void()>;

    static constexpr const char* LAST_EXPIRED_EVENT_KEY = "LastExpiredEventKey";
    static constexpr const char* LAST_EXPIRED_AND_PLAYED_EVENT_KEY = "LastExpiredAndPlayedEventKey";
    static constexpr const char* NAVIGATION_BUTTON_HIGHLIGHT_LAST_SEEN = "NavigationButtonHighlightEventLastSeen";
    static constexpr const char* HAS_SEEN_EVENT_INTERSTITIAL_FLAG = "HasSeenEventInterstitial_";
    static constexpr const char* HAS_NOT_SEEN_END_OF_EVENT_INTERSTITIAL_FLAG = "HasUnclaimedUserEventRewards_";
    /// Set in the main save with the payout of an event's end: that event is never paid again.
    static constexpr const char* END_OF_EVENT_PAID_FLAG = "UserEventPaidOut_";
    /// The name of the transaction that settles an event's end.
    static constexpr const char* END_OF_EVENT_TRANSACTION = "EventEnd";
    /// Set once an event's introduction has been heard, whichever it was: from then on the new-event dialog may show.
    static constexpr const char* EVENT_INTRODUCTION_TUTORIAL = "TutorialName_EventDialogActiveEventIntroductionDialogs";
    /// Seconds of waiting for the leaderboards' answers at the end of an event; as long again passes before the next
    /// try, and twice as long after each further try that went unanswered, up to the longest wait below.
    static constexpr int GET_EVENT_LEADERBOARD_TIMEOUT = 30;
    static constexpr int LONGEST_END_OF_EVENT_RETRY_WAIT = 16 * GET_EVENT_LEADERBOARD_TIMEOUT;
    static constexpr float UPDATE_INTERVAL = 1.0f;

    enum class RedDotState { NotReady = 0, On = 1, Off = 2 };
    enum class LastEventLeaderboardRefreshState { None = 0, Refreshing = 1, Completed = 2 };

    /// A leaderboard to read when an event is over.
    struct EndOfEventLeaderboardRequestData {
        std::string leaderboardName;
        bool hasRewards = false;
        float getAfterUpdateWaitPeriod = 0;
        bool useShortLeaderboard = false;
        int32_t aroundPlayerResultsCount = 0;
    };

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize = true);

    /// Null when the game has no such file.
    const std::shared_ptr<UserEventsConfig>& config() const { return m_config; }
    bool IsEnabled() const;
    /// Enabled, initialized, and the introduction is over.
    bool IsReady() const;
    bool IsUnlocked() const;
    bool IsReadyAndUnlocked() const { return IsReady() && IsUnlocked(); }
    int GetUnlockLevel() const { return m_config ? m_config->unlockLevel : 0; }
    /// The narrator's word that events open at the unlock level.
    void DisplayFeatureLockedDialog() const;

    // Each warns of a name that is not configured.
    Schedule GetScheduleConfig(const std::string& scheduleName) const;
    EventTemplate GetTemplateConfig(const std::string& templateName) const;
    std::vector<Schedule> GetScheduleConfigs() const;

    // Selection. Of equals the first in the configuration is chosen, and none until the manager is ready.

    /// Its template exists and its conditions pass.
    bool IsEventEligible(const Schedule& scheduleConfig) const;
    Schedule GetEligibleScheduleConfig() const;
    std::string GetEligibleScheduleName() const;
    std::string GetEligibleTemplateName() const;
    EventTemplate GetEligibleTemplateConfig() const;
    bool HasEligibleEvent() const { return GetEligibleScheduleConfig() != nullptr; }

    /// The upcoming one: the next to start among those that may be previewed.
    Schedule GetNextEventScheduledToStart() const;
    std::string GetUpcomingEventTemplateName() const;
    EventTemplate GetUpcomingEventTemplateConfig() const;
    bool HasUpcomingEvent() const { return GetNextEventScheduledToStart() != nullptr; }

    Schedule GetNextEventScheduledToEnd() const;
    Schedule GetLastExpiredScheduleConfig() const;
    /// An event counts as played once it has a save.
    Schedule GetLastPlayedAndExpiredScheduleConfig() const;
    /// Answers before the manager is ready, too.
    std::vector<Schedule> GetExpiredScheduleConfigs() const;

    // What an event pays for its milestones.

    /// The template's event milestones whose conditions pass, in order; none without its trophies.
    std::optional<std::vector<std::shared_ptr<UserEventTrophyConfig>>>
    GetEventTrophyConfigs(const std::string& templateName) const;
    /// The event pass's twin of each of those milestones, in their order: the pass milestone of the same place among
    /// the template's, whatever its conditions; null where there is none.
    std::vector<std::shared_ptr<ITrophyConfig>> GetEventPassTrophyConfigs(const std::string& templateName) const;
    /// The rewards of those milestones, each from its highest tier down.
    std::optional<Rewards> GetEventRewards(const std::string& templateName) const;
    std::optional<Rewards> GetEligibleEventRewards() const;
    std::optional<Rewards> GetUpcomingEventRewards() const;

    // Activation, for the game manager's mode switch.

    bool CanActivateEvent(const Schedule& scheduleConfig) const;
    bool CanActivateEvent(const std::string& scheduleName) const {
        return CanActivateEvent(GetScheduleConfig(scheduleName));
    }
    bool TryActivateEvent(const std::string& scheduleName);
    /// The introduction of the events of a template, which each template's tutorials hold under this name, and which
    /// is heard on the first visit to any of them.
    static std::string IntroductionTutorialOf(const std::string& templateName);
    void DeactivateEvent();
    bool HasActivatedEvent() const { return m_activatedSchedule != nullptr; }
    const Schedule& activatedSchedule() const { return m_activatedSchedule; }
    const EventTemplate& activatedTemplate() const { return m_activatedTemplate; }
    std::string GetActivatedScheduleName() const;
    std::string GetActivatedTemplateName() const;

    /// The board's promotion slots, filled at once and kept up to date by the tick.
    void RegisterUserEventPromoGameboardLocations(const std::vector<Ref<UserEventPromoGameboardLocator>>& locators);
    /// Fills each slot with the eligible event's template, else the upcoming one's; empties it when there is none.
    void RefreshUserEventPromoGameboardLocations();

    // The badge of a newly eligible event: it rises once for each.

    void RefreshRedDotState();
    bool ShouldShowRedDot() const { return m_redDotState == RedDotState::On; }
    void TurnOffRedDot();

    /// The player has looked at the running event: the navigation button's highlight goes out until the next one.
    void MarkRunningEventSeen();

    bool HasSeenNewEventDialog(const std::string& scheduleName) const;
    void SetHasSeenNewEventDialog(const std::string& scheduleName, bool value);
    /// The end of the event is owed: set by the new-event dialog and at the first entry, cleared once it is paid.
    /// Kept in the main save.
    bool HasNotSeenEndOfEventDialog(const std::string& scheduleName) const;
    void SetHasNotSeenEndOfEventDialog(const std::string& scheduleName, bool value);
    /// The end of the event was paid: its flag, or, in a save from before the flag, its line in the event log.
    bool IsEndOfEventPaid(const std::string& scheduleName) const;
    /// Its flag says it is owed, and it was never paid.
    bool IsEndOfEventOwed(const std::string& scheduleName) const;

    /// True while the main game is busy, or when the new-event dialog was just shown; either holds back the end of an
    /// event.
    bool TryDisplayInterstitialDialog();
    /// An event that was played, is over and is owed its end.
    bool CanDisplayEndOfEventInterstitialDialogs() const;
    /// The oldest such event.
    Schedule GetOwedEndOfEventScheduleConfig() const;

    // The end of an event: the leaderboards are read, then the placement is paid, the resources are converted and the
    // results are shown.

    /// Calls back once every answer that can come has come; without any that can, at once.
    Routine RefreshLastExpiredEventLeaderboard(VoidDelegate onSuccessRefresh);
    /// Settles the owed event's end, then shows its results; an end that was paid already is neither paid nor shown.
    void DisplayEndOfEventInterstitial();
    /// The settlement of an event's end, in the main game's save: the placement's tier rewards, the event's resources
    /// converted, the log line and the flags, saved at once. Refused for an event that was paid already. `results`
    /// takes what the results dialog shows; `previousTier` chooses the league of a tiered leaderboard.
    TransactionOutcome SettleEndOfEvent(const Schedule& played, int previousTier,
                                        UserEventCompleteDialogOptions& results);
    void OnGetAroundPlayerLeaderboardSuccess(const std::string& leaderboardName);
    void OnGetTierAndRankSuccess(const std::string& leaderboardName);
    /// Once the last of the end's leaderboard requests has answered, the leaderboards go back to their own form.
    void EndOfEventRequestAnswered(const std::string& key);
    void OnUpdatePlayerLeaderboardTierSuccess(const std::string& leaderboardName);
    LastEventLeaderboardRefreshState lastEventLeaderboardRefreshState = LastEventLeaderboardRefreshState::None;
    const StringMap<EndOfEventLeaderboardRequestData>& endOfEventLeaderboardRequests() const {
        return m_endOfEventLeaderboardRequests;
    }
    /// What the last end of an event paid, as its dialog shows it; null before the first.
    const std::shared_ptr<UserEventCompleteDialogOptions>& lastEventResults() const { return m_lastEventResults; }
    /// The tier change or the results of the last end are still open: the next owed end waits until they close.
    bool AreEndOfEventResultsShowing() const;
    /// The seconds before the next try of an end whose leaderboards left so many tries unanswered.
    static int EndOfEventRetryWait(int unansweredTries);

    /// "key_Template" inside an event.
    std::string TryAppendActiveEventTemplateName(const std::string& key) const;
    /// "key_Template" for the event that is running, else eligible, else upcoming, else expired last.
    std::string TryAppendEligibleEventTemplateName(const std::string& key) const;

    // The saves. One is created when it is first asked for while its event is activated; until then it is null.

    std::shared_ptr<UserModel> GetEventUserModel(const std::string& scheduleName);
    bool HasEventUserModel(const std::string& scheduleName) const { return m_eventUserModels.contains(scheduleName); }
    std::shared_ptr<UserModel> GetActivatedEventUserModel();
    std::shared_ptr<UserModel> GetEligibleEventUserModel();
    std::shared_ptr<UserModel> GetLastExpiredEventUserModel();
    void ResetAllEventUserModels();
    void ReloadEventUserModelsOnNextInit();
    /// For developers: replaces the activated event's save, with a blank one for null.
    void OverrideCurrentEventUserModel(std::shared_ptr<UserModel> user);

    /// The stored saves that are old enough to go. Each load fills it, and the next save takes it.
    std::vector<std::string>& eventNamesToPrune = GameModeRecord::current().eventNamesToPrune;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void Tick();
    void TickMainGame();
    void TickEvent();
    /// The schedule's template has a leaderboard that places the player, in a build with a backend.
    bool HasPlacement(const Schedule& schedule, const EventTemplate& eventTemplate) const;
    /// The template of a named schedule; null for none.
    EventTemplate TemplateOrNone(const Schedule& schedule) const;
    /// Notes the request for one of the end's leaderboards and answers its name; nothing where none is asked.
    std::string PrepareEndOfEventRequest(const Schedule& schedule, const char* key, bool aroundPlayer);
    /// Asks the end's leaderboards, after their wait, and waits for their answers until they time out.
    Routine AskEndOfEventLeaderboards();
    /// The placement in the played event as its log line words it, with the rewards of its tier.
    std::string ReadPlacement(const Schedule& played, int previousTier, UserEventCompleteDialogOptions& results,
                              Rewards& placementRewards);
    void FinishRefresh();
    /// Shows a settled end: the tier change first when there is one, then the results.
    void ShowEndOfEventResults(const std::shared_ptr<UserEventCompleteDialogOptions>& results,
                               const std::shared_ptr<UserEventCompletedTierUpdateDialogOptions>& tierChange);
    static bool HasLeaderboardTierRewards(const EventTemplate& eventTemplate);
    void JoinLeaderboardEvents();
    void LeaveLeaderboardEvents();
    /// A save of the time when all events shared one introduction knows only that one was heard: the template of the
    /// first event entered is taken as introduced.
    void CarryOverSharedIntroduction() const;
    void OnTutorialFinished(BaseTutorial& tutorial);
    void FillRecord(const Schedule& schedule, const EventTemplate& eventTemplate);
    /// The schedule whose template restyles keys.
    Schedule GetKeySchedule() const;

    EventTemplate GetTemplateOf(const Schedule& schedule) const;
    /// The schedule with the least time that is 1 or more.
    Schedule SelectNearest(const std::function<int(const UserEventScheduleConfig&)>& time) const;

    std::shared_ptr<UserModel> CreateEventUserModel(const std::string& scheduleName);
    std::shared_ptr<UserModel> BuildDefaultUser(const std::string& scheduleName) const;
    void LoadEventUserModels();
    void LoadUserEventModelsFromPlayFabUserData();
    void LoadUserEventModelsFromLocalStorage();
    void LoadEventUserModel(const std::string& scheduleName, std::string_view text);
    void ListEventNamesToPrune(const std::vector<std::string>& storedNames);

    std::shared_ptr<UserEventsConfig> m_config;
    StringMap<EventTemplate> m_templateConfigsByName;
    StringMap<Schedule> m_scheduleConfigsByName;
    Schedule m_activatedSchedule;
    EventTemplate m_activatedTemplate;
    StringMap<std::shared_ptr<UserModel>> m_eventUserModels;
    bool m_loadEventUserModelsOnNextInit = false;

    Throttle m_tick;
    bool m_expireDialogActive = false;
    bool m_refreshRedDotStateOnNextUpdate = false;
    RedDotState m_redDotState = RedDotState::NotReady;
    std::string m_redDotEventScheduleName;
    std::vector<Ref<UserEventPromoGameboardLocator>> m_userEventPromoGameboardLocators;

    std::string lastPlayedAndExpiredScheduleConfigLeaderboardName;
    std::string lastExpiredScheduleConfigLeaderboardName;
    std::string lastExpiredScheduleConfigLeaderboardNameForTierUpdate;
    StringMap<EndOfEventLeaderboardRequestData> m_endOfEventLeaderboardRequests;
    Ref<LoadingDialog> m_loadingDialog;
    std::shared_ptr<UserEventCompleteDialogOptions> m_lastEventResults;
    /// The server time before which a refresh that timed out is not tried again.
    int m_refreshRetryAt = 0;
    /// The tries of the owed end in this run, and those of them that the leaderboards left unanswered; both start
    /// again once it is settled. Only the first try holds the player behind the loading dialog.
    int m_endOfEventTries = 0;
    int m_unansweredEndOfEventTries = 0;
    /// The dialog of the last end that is open, the tier change's and then the results'.
    Ref<BaseDialog> m_resultsDialog;

    /// The one whose answers the record holds; a new one takes it over.
    static inline UserEventManager* s_recordFiller = nullptr;
};
