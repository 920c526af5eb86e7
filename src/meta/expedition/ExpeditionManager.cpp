#include "meta/expedition/ExpeditionManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(ExpeditionManager);

Routine ExpeditionManager::Initialize() {
    m_initialized = true;
    co_await NextFrame();
}
const Prerequisites* ExpeditionManager::GetPrereqs() const {
    return config ? &config->prereqs : nullptr;
}
bool ExpeditionManager::IsEnabled() const {
    return false;
}
bool ExpeditionManager::IsPremium() const {
    return false;
}
void ExpeditionManager::ActivatePremium(int) {}
std::shared_ptr<ExpeditionModel> ExpeditionManager::GetExpeditionModel() const {
    return nullptr;
}
void ExpeditionManager::UpdateModel() const {}
bool ExpeditionManager::ShouldShowPopup() const {
    return false;
}
const std::vector<std::shared_ptr<Course>>& ExpeditionManager::GetCourses() const {
    static const std::vector<std::shared_ptr<Course>> none;
    return config ? config->courses : none;
}
std::vector<std::shared_ptr<CourseModel>> ExpeditionManager::GetCourseModels() const {
    return {};
}
int ExpeditionManager::GetCurrentCourseIndex() const {
    return 0;
}
std::shared_ptr<CourseModel> ExpeditionManager::GetCurrentCourse() const {
    return nullptr;
}
int ExpeditionManager::GetCurrentDayIndex(const CourseModel&) const {
    return -1;
}
std::optional<ExpeditionRules> ExpeditionManager::Rules() const {
    return std::nullopt;
}
void ExpeditionManager::TrackCourseAction(const std::string&, const Rewards&, const Rewards&) const {}
