/*
 * Gathers the state of many game managers into one Json object and keeps a copy of it as text in
 * the preferences. GetCommonProps picks the source: a ready game computes the object and stores
 * it, and otherwise the stored copy is parsed. That copy is how an event sent before the game is
 * ready can still describe the player.
 */
#include "services/analytics/PellavanceCommonPropsHelper.h"

#include "events/leaderboards/ProgressionLeaderboardHelper.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/performance/QualitySettingsHelper.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "meta/expedition/ExpeditionManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/statistics/StatisticManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/backend/PlayFabManager.h"
#include "services/experiments/ExperimentManager.h"
#include "services/publisher/PellavanceManager.h"
#include "shop/subscriptions/SubscriptionHelper.h"
#include "state/resources/ResourceManager.h"
#include "tutorials/TutorialManager.h"

namespace Vazorodo::PellavanceCommonPropsHelper {

namespace {

constexpr const char* PREFERENCE_KEY = "CommonProps";

// Adds the totals of one resource under names that start with its stat key. The amounts are set as
// text and not as numbers. When canBeBought is false the "_bought" entry is left out altogether,
// not sent as zero.
void AddCurrency(Json& props, const std::string& resourceName, bool canBeBought) {
    const std::string key = AnalyticsHelper::GetStatKeyForResourceName(resourceName);
    const auto add = [&](const char* suffix, double amount) { props.Set(key + suffix, fmt::format("{}", amount)); };
    const ResourceManager& resources = ResourceManager::instance();
    add("_balance", resources.GetResourceAmount(resourceName));
    add("_earned", resources.GetResourceCareerEarned(resourceName));
    if (canBeBought)
        add("_bought", resources.GetResourceCareerBought(resourceName));
    add("_spent", resources.GetResourceCareerSpent(resourceName));
}

// Reads many managers, so GetCommonProps calls it only once the game reports ready.
Json ComputeCommonProps() {
    Json props;
    props.Set("playfab_id", PlayFabManager::instance().playFabId());
    props.Set("game_username", PellavanceManager::instance().username());
    props.Set("platform", EnumName(PlatformUtil::GetBuildPlatform()));
    props.Set("num_tasks_completed",
              StatisticManager::instance().GetStatisticCareerMaxValue(StatisticName::TOTAL_QUESTS_COMPLETED));
    props.Set("player_level", PrestigeManager::instance().GetTotalPrestigeLevel());
    AddCurrency(props, "Workers", true);
    AddCurrency(props, "CityCoin", false);
    AddCurrency(props, "Premium", true);
    const std::string experiments = ExperimentManager::instance().GetActiveExperimentsTag();
    // Null stands for no active experiment, so an empty tag is not mistaken for a name.
    props.Set("ab_test_active", experiments.empty() ? Json() : Json(experiments));
    props.Set("ab_test", {});
    props.Set("tutorial_completed", TutorialManager::instance().IsFTUEFinished());
    const ExpeditionManager& expedition = ExpeditionManager::instance();
    props.Set("course_type", expedition.IsPremium() ? "Premium" : "Normal");
    props.Set("course_name", fmt::format("Course {}", expedition.GetCurrentCourseIndex()));
    const auto course = expedition.GetCurrentCourse();
    // A day index needs a course to count in, so without a current course the value is null.
    props.Set("course_day", course ? Json(expedition.GetCurrentDayIndex(*course)) : Json());
    const std::string& event = GameModeRecord::current().activatedScheduleName;
    // The name of an activated schedule takes precedence; the name of the current mode is used
    // when there is none.
    props.Set("game_mode", event.empty() ? EnumName(GameManager::CurrentMode()) : event);
    const auto textOrNull = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
    props.Set("leaderboard_tier", textOrNull(ProgressionLeaderboardHelper::GetLeaderboardTier()));
    props.Set("subscription_tier", textOrNull(SubscriptionHelper::GetSkipAdsSubscriptionTier()));
    props.Set("subscription_cancel_date", textOrNull(SubscriptionHelper::GetSkipAdsSubscriptionCancelDate()));
    return props;
}

} // namespace

Json GetCommonProps() {
    // Read once, so that one answer decides both where the properties come from and whether they
    // are stored.
    const bool ready = GameManager::IsReady();
    Json props = ready ? ComputeCommonProps() : GetCommonPropsFromPlayerPrefs();
    // Computed properties have this key already. The default is for stored ones that are missing
    // or lack it.
    if (!props.Find("game_mode"))
        props.Set("game_mode", "Default");
    // Set on both paths, so a quality stored by an earlier run is replaced with the current one.
    props.Set("device_quality", static_cast<int>(QualitySettingsHelper::GetCurrentDeviceQuality()));
    if (ready)
        SetCommonPropsInPlayerPrefs(props);
    return props;
}

void SetCommonPropsInPlayerPrefs(const Json& props) {
    PlayerPrefsHelper::SetString(PREFERENCE_KEY, props.Dump(), false);
}

Json GetCommonPropsFromPlayerPrefs() {
    const std::string text = PlayerPrefsHelper::GetString(PREFERENCE_KEY);
    Json props;
    if (!text.empty())
        RunLogged([&] { props = Json::Parse(text); });
    // A stored value that is not an object, such as a number or an array, counts as nothing
    // stored, because the caller goes on to set keys on the result.
    return props.isObject() ? props : Json();
}

void RefreshCommonPropsInPlayerPrefs() {
    // GetCommonProps stores by itself only when the game is ready; this call also stores the
    // fallback with its defaults filled in.
    SetCommonPropsInPlayerPrefs(GetCommonProps());
    PlayerPrefsHelper::Save();
}

} // namespace Vazorodo::PellavanceCommonPropsHelper
