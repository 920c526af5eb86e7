/*
 * Ties the daily-reward rules to the running game: holds the loaded configuration, finds the model
 * in the player's main save and builds a new rules object from live services whenever one is
 * needed. Initialization loads the configuration before the first model update, because without
 * one the expedition counts as off and the update does nothing. Progress lives in the save rather
 * than in the manager, so queries look it up again on each call, and day states match the clock
 * only as of the last `UpdateModel`.
 */
#include "meta/expedition/ExpeditionManager.h"

#include "content/text/LocalizationManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Services.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "meta/expedition/views/ExpeditionDialog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/FeatureAnalyticsEvents.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"

DESCRIBE_MANAGER(ExpeditionManager);

Routine ExpeditionManager::Initialize() {
    config = ConfigManager::instance().GetConfig<ExpeditionConfig>(ConfigManager::DEFAULT_DIRECTORY,
                                                                   ExpeditionConfig::CONFIG_KEY);
    if (!config)
        Log::Error("unable to load config.");
    UpdateModel();
    m_initialized = true;
    co_await NextFrame();
}

const Prerequisites* ExpeditionManager::GetPrereqs() const {
    if (!config) {
        Log::Warning("Cannot get prereqs; config is null.");
        return nullptr;
    }
    return &config->prereqs;
}

bool ExpeditionManager::IsEnabled() const {
    // Without a configuration, or without courses, nothing could be built: the expedition is off.
    if (!config || config->courses.empty())
        return false;
    return PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

bool ExpeditionManager::IsPremium() const {
    const auto model = GetExpeditionModel();
    // With a duration of 4, elapsed counts 0 to 3 are premium and 4 is not. A duration of 0 means
    // no boost.
    return model && model->boostDuration != 0 && model->boostElapsedCourses < model->boostDuration;
}

void ExpeditionManager::ActivatePremium(int duration) {
    const auto model = GetExpeditionModel();
    if (!model)
        return;
    // Starting from zero replaces a running boost instead of extending it: with 3 of 4 courses
    // elapsed, a new boost of 4 leaves 4 courses, not 5.
    model->boostElapsedCourses = 0;
    model->boostDuration = duration;
    model->ResetPremiumRewards();
    // Comes after the boost fields are set, so listeners to the update event raised by the rules
    // see the new boost. While the expedition is off, no event is raised here.
    UpdateModel();
    DialogHelper::DisplayNarratorAlertDialog(LocalizationManager::instance().GetText("Expedition_Premium_Bought"),
                                             CommonNarrator::DEFAULT_NEUTRAL);
}

std::shared_ptr<ExpeditionModel> ExpeditionManager::GetExpeditionModel() const {
    const auto user = UserManager::instance().HasUser() ? UserManager::instance().GetUser(GameMode::Default) : nullptr;
    if (!user) {
        Log::Warning("Failed to get ExpeditionModel; user is not set");
        return nullptr;
    }
    // The new model is stored in the user, so later calls return the same object and changes made
    // through the pointer stay with the save.
    if (!user->expeditionModel)
        user->expeditionModel = std::make_shared<ExpeditionModel>();
    return user->expeditionModel;
}

std::optional<ExpeditionRules> ExpeditionManager::Rules() const {
    if (!config)
        return std::nullopt;
    ExpeditionRules::Hooks hooks;
    hooks.now = [] { return TimeManager::instance().GetServerTime(); };
    hooks.utcOffset = [] { return Service<Clock>().UtcOffset(); };
    // Reads the configuration without a null check because rules are built only once one is
    // loaded. The test for an empty course list is left to `ExpeditionRules::Update`, which makes
    // it itself.
    hooks.enabled = [] {
        return PrerequisiteHelper::CheckPrerequisites(ExpeditionManager::instance().config->prereqs);
    };
    hooks.courseAction = [](const std::string& action) { ExpeditionManager::instance().TrackCourseAction(action); };
    return ExpeditionRules(config, std::move(hooks));
}

void ExpeditionManager::UpdateModel() const {
    if (!IsEnabled())
        return;
    const auto model = GetExpeditionModel();
    // `IsEnabled` has already established that there is a configuration; the model can still be
    // null when no user is set.
    if (const auto rules = Rules(); model && rules)
        rules->Update(*model);
}

bool ExpeditionManager::ShouldShowPopup() const {
    // A save may still hold a claimable day of an expedition that has since been switched off. The find of the day
    // is the main game's: a live event greets its player with its own board.
    if (!IsEnabled() || GameManager::CurrentMode() != GameMode::Default)
        return false;
    // Without this, the states would be those of the last update: a day that has just begun could
    // still read as blocked, and no popup would show.
    UpdateModel();
    const auto course = GetCurrentCourse();
    if (!course)
        return false;
    // A course that has not started gives index -1, hence no day and no popup.
    const auto day = course->GetDay(GetCurrentDayIndex(*course));
    return day && day->state == DayState::Claimable;
}

const std::vector<std::shared_ptr<Course>>& ExpeditionManager::GetCourses() const {
    // Static, so the returned reference outlives the call when there is no configuration.
    static const std::vector<std::shared_ptr<Course>> none;
    return config ? config->courses : none;
}

std::vector<std::shared_ptr<CourseModel>> ExpeditionManager::GetCourseModels() const {
    const auto model = GetExpeditionModel();
    // The list is copied but the course objects are shared: changing a course reaches the save,
    // adding or removing entries does not.
    return model ? model->courses : std::vector<std::shared_ptr<CourseModel>>{};
}

int ExpeditionManager::GetCurrentCourseIndex() const {
    const auto model = GetExpeditionModel();
    return model ? model->currentCourse : 0;
}

std::shared_ptr<CourseModel> ExpeditionManager::GetCurrentCourse() const {
    const auto model = GetExpeditionModel();
    return model ? model->GetCurrentCourse() : nullptr;
}

int ExpeditionManager::GetCurrentDayIndex(const CourseModel& course) const {
    const auto rules = Rules();
    return rules ? rules->GetCurrentDayIndex(course) : -1;
}

void ExpeditionManager::TrackCourseAction(const std::string& action, const Rewards& dailyRewards,
                                          const Rewards& courseRewards) const {
    Vazorodo::DailyRewardsAnalyticsEvent event;
    event.courseAction = action;
    // Boost and restart count are read at the moment of the call, so a caller that changes them
    // must do so before reporting if the event is to carry the new values.
    event.boostActive = IsPremium();
    const auto course = GetCurrentCourse();
    event.courseRestartedCount = course ? course->restarts : 0;
    if (!dailyRewards.empty())
        event.dailyRewards = dailyRewards;
    if (!courseRewards.empty())
        event.milestoneRewards = courseRewards;
    Vazorodo::AnalyticsHelper::TrackEvent(event);
}

bool ExpeditionManager::IsExpeditionDialog(const BaseDialog& dialog) {
    return dynamic_cast<const ExpeditionDialog*>(&dialog) != nullptr;
}
