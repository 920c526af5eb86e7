#pragma once

#include "events/UserEventPromoGameboardLocator.h"
#include "events/UserEventTemplateConfig.h"
#include "events/UserEventsConfig.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/BaseManager.h"

class UserModel;

/// The live events: which one is on, which is being played, and the save of each. What it answers about the mode,
/// the activated event and the saves, it also keeps in the `GameModeRecord` for the layers below.
// TODO(events): the tick with its dialogs and its end-of-event flow, the badge, the promotion on the board, the event
// trophies and rewards, and DisplayFeatureLockedDialog.
class UserEventManager : public BaseManager<UserEventManager> {
public:
    using Schedule = std::shared_ptr<UserEventScheduleConfig>;
    using EventTemplate = std::shared_ptr<UserEventTemplateConfig>;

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

    // Activation, for the game manager's mode switch.

    bool CanActivateEvent(const Schedule& scheduleConfig) const;
    bool CanActivateEvent(const std::string& scheduleName) const {
        return CanActivateEvent(GetScheduleConfig(scheduleName));
    }
    bool TryActivateEvent(const std::string& scheduleName);
    void DeactivateEvent();
    bool HasActivatedEvent() const { return m_activatedSchedule != nullptr; }
    const Schedule& activatedSchedule() const { return m_activatedSchedule; }
    const EventTemplate& activatedTemplate() const { return m_activatedTemplate; }
    std::string GetActivatedScheduleName() const;
    std::string GetActivatedTemplateName() const;

    void RegisterUserEventPromoGameboardLocations(const std::vector<Ref<UserEventPromoGameboardLocator>>&) {}

    bool HasSeenNewEventDialog(const std::string& scheduleName) const;
    void SetHasSeenNewEventDialog(const std::string& scheduleName, bool value);
    bool HasNotSeenEndOfEventDialog(const std::string& scheduleName) const;
    void SetHasNotSeenEndOfEventDialog(const std::string& scheduleName, bool value);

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

    /// The one whose answers the record holds; a new one takes it over.
    static inline UserEventManager* s_recordFiller = nullptr;
};
