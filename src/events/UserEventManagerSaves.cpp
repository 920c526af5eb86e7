#include "events/UserEventManager.h"
#include "events/UserEventTemplateConfig.h"
#include "framework/config/EnvironmentManager.h"
#include "state/user/UserManager.h"

std::shared_ptr<UserModel> UserEventManager::GetEventUserModel(const std::string& scheduleName) {
    if (auto held = ValueOr(m_eventUserModels, scheduleName))
        return held;
    // While the stored saves wait to be loaded, a new one would stand in for the player's own.
    const bool isNew = HasActivatedEvent() && scheduleName == m_activatedSchedule->name &&
                       !m_loadEventUserModelsOnNextInit && !m_unreadableSaves.contains(scheduleName);
    return isNew ? CreateEventUserModel(scheduleName) : nullptr;
}

std::shared_ptr<UserModel> UserEventManager::GetActivatedEventUserModel() {
    return GetEventUserModel(GetActivatedScheduleName());
}

std::shared_ptr<UserModel> UserEventManager::GetEligibleEventUserModel() {
    return GetEventUserModel(GetEligibleScheduleName());
}

std::shared_ptr<UserModel> UserEventManager::GetLastExpiredEventUserModel() {
    const Schedule schedule = GetLastExpiredScheduleConfig();
    return schedule ? GetEventUserModel(schedule->name) : nullptr;
}

std::shared_ptr<UserModel> UserEventManager::CreateEventUserModel(const std::string& scheduleName) {
    auto user = m_eventUserModels[scheduleName] = BuildDefaultUser(scheduleName);
    const int createdAt = ValueOr(user->timers, "createdAt");
    UserManager& users = UserManager::instance();
    users.SetTimer("TemplateStartedAt_" + GetActivatedTemplateName(), createdAt, GameMode::Default);
    users.SetTimer("EventStartedAt", createdAt, GameMode::Default);
    return user;
}

std::shared_ptr<UserModel> UserEventManager::BuildDefaultUser(const std::string& scheduleName) const {
    return std::make_shared<UserModel>(); // TODO(state): the template's default user
}

void UserEventManager::ResetAllEventUserModels() {
    for (auto held = m_eventUserModels.begin(); held != m_eventUserModels.end(); ++held)
        held.value() = BuildDefaultUser(held->first);
}

void UserEventManager::ReloadEventUserModelsOnNextInit() {
    m_eventUserModels.clear();
    m_unreadableSaves.clear();
    m_loadEventUserModelsOnNextInit = true;
}

void UserEventManager::OverrideCurrentEventUserModel(std::shared_ptr<UserModel> user) {
    if (EnvironmentManager::instance().developmentMode() && HasActivatedEvent())
        m_eventUserModels[m_activatedSchedule->name] = user ? std::move(user) : std::make_shared<UserModel>();
}

void UserEventManager::LoadEventUserModels() {
    // TODO(state): loaders
}
