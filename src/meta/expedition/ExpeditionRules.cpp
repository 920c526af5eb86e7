#include "meta/expedition/ExpeditionRules.h"

ExpeditionRules::ExpeditionRules(std::shared_ptr<const ExpeditionConfig> config, Hooks hooks)
    : m_config(std::move(config)), m_hooks(std::move(hooks)) {}
int ExpeditionRules::Now() const {
    return m_hooks.now ? m_hooks.now() : 0;
}
int ExpeditionRules::GetCurrentDayIndex(const CourseModel&) const {
    return -1;
}
std::shared_ptr<DayModel> ExpeditionRules::GetCurrentDay(const CourseModel&) const {
    return nullptr;
}
void ExpeditionRules::UpdateCourse(CourseModel&) const {}
void ExpeditionRules::ResetCourse(CourseModel&, int) const {}
bool ExpeditionRules::Reconcile(ExpeditionModel&) const {
    return false;
}
void ExpeditionRules::Update(ExpeditionModel&) const {}
void ExpeditionRules::StartNextCourse(ExpeditionModel&) const {}
void ExpeditionRules::RestartCurrentCourse(ExpeditionModel&) const {}
void ExpeditionRules::Reset(ExpeditionModel&) const {}
int ExpeditionRules::ElapsedDays(const CourseModel&) const {
    return 0;
}
void ExpeditionRules::Report(const std::string&) const {}
