#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "shop/config/IShopItemConfig.h"
#include "state/prerequisites/IPrerequisite.h"

/// One day of a course. Each reward is a shop item whose rewards are what is granted.
class Day : public Object {
public:
    std::string name;
    std::shared_ptr<IShopItemConfig> reward;
    /// Granted beside `reward` while the boost lasts.
    std::shared_ptr<IShopItemConfig> premiumReward;
    /// Bought to recover the day once it was missed.
    std::shared_ptr<IShopItemConfig> buyShopItem;
};

/// A row of days; one claimed every day of it pays the milestone.
class Course : public Object {
public:
    std::string title;
    std::shared_ptr<IShopItemConfig> milestoneReward;
    std::shared_ptr<IShopItemConfig> premiumMilestoneReward;
    // Carried for the format; nothing grants them.
    std::shared_ptr<IShopItemConfig> streakReward;
    std::shared_ptr<IShopItemConfig> premiumStreakReward;
    std::vector<std::shared_ptr<Day>> days;

    int DayCount() const { return int(days.size()); }
    /// Null outside the list.
    std::shared_ptr<Day> GetDay(int index) const;
};

/// The daily-reward expedition: its courses in order, and how many missed days a course may buy back.
class ExpeditionConfig : public Object {
public:
    static constexpr const char* CONFIG_KEY = "ExpeditionConfig";

    Prerequisites prereqs;
    int saves = 0;
    /// Days are the player's calendar dates rather than whole periods of 24 hours since the start.
    bool useCalendarDays = false;
    std::vector<std::shared_ptr<Course>> courses;

    int CourseCount() const { return int(courses.size()); }
    /// Null outside the list.
    std::shared_ptr<Course> GetCourse(int index) const;
};
