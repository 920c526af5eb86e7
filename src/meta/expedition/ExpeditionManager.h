#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/managers/BaseManager.h"
#include "meta/expedition/ExpeditionConfig.h"
#include "meta/expedition/ExpeditionRules.h"
#include "rewards/IReward.h"
#include "state/models/ExpeditionModel.h"

class BaseDialog;

/// The daily-reward expedition: loads its configuration, reaches the model in the main game's save (also during a
/// live event), tells whether the feature is on, whether the boost lasts and whether today's reward waits, and starts
/// the boost. What the player does with it is in `ExpeditionClaims`.
class ExpeditionManager : public BaseManager<ExpeditionManager> {
public:
    /// The shop's category of the boost.
    static constexpr const char* SHOP_CATEGORY = "Expedition";
    /// The length of the boost that the developer controls start, in courses.
    static constexpr int DEVELOPER_BOOST_DURATION = 4;

    Routine Initialize();

    /// Null, after a warning, without a configuration.
    const Prerequisites* GetPrereqs() const;
    /// A configuration with courses, and its conditions pass.
    bool IsEnabled() const;
    /// The boost lasts: a duration, and fewer courses elapsed.
    bool IsPremium() const;
    /// Starts the boost for `duration` courses and tells the player. The caller saves.
    void ActivatePremium(int duration);

    /// In the main game's save, made when missing; null, after a warning, without one.
    std::shared_ptr<ExpeditionModel> GetExpeditionModel() const;
    /// Moves the model to today, while enabled.
    void UpdateModel() const;
    /// After `UpdateModel`: today's day of the current course is claimable, and the main game is played.
    bool ShouldShowPopup() const;
    /// The dialog is the expedition's own.
    static bool IsExpeditionDialog(const BaseDialog& dialog);

    std::shared_ptr<const ExpeditionConfig> GetConfig() const { return config; }
    /// Empty without a configuration.
    const std::vector<std::shared_ptr<Course>>& GetCourses() const;
    std::vector<std::shared_ptr<CourseModel>> GetCourseModels() const;
    int GetCurrentCourseIndex() const;
    /// Null without a course.
    std::shared_ptr<CourseModel> GetCurrentCourse() const;
    /// Today's index of that course; -1 without a configuration.
    int GetCurrentDayIndex(const CourseModel& course) const;
    /// The rules over the loaded configuration, the server clock with time travel and the analytics; none without a
    /// configuration.
    std::optional<ExpeditionRules> Rules() const;

    /// Reports a course action to the analytics, with the rewards granted when there are any.
    void TrackCourseAction(const std::string& action, const Rewards& dailyRewards = {},
                           const Rewards& courseRewards = {}) const;

private:
    std::shared_ptr<ExpeditionConfig> config;
};
