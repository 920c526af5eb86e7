/*
 * Describes the members of the day, course and configuration classes for reflection, and looks up
 * days and courses by index, giving null where an index falls outside the list.
 */
#include "meta/expedition/ExpeditionConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(Day, void, name, reward, premiumReward, buyShopItem);
DESCRIBE(Course, void, title, milestoneReward, premiumMilestoneReward, streakReward, premiumStreakReward, days);
DESCRIBE(ExpeditionConfig, void, prereqs, saves, useCalendarDays, courses);

std::shared_ptr<Day> Course::GetDay(int index) const {
    return index >= 0 && index < DayCount() ? days[size_t(index)] : nullptr;
}

std::shared_ptr<Course> ExpeditionConfig::GetCourse(int index) const {
    return index >= 0 && index < CourseCount() ? courses[size_t(index)] : nullptr;
}
