// The statistics of live events and leaderboards.
#include "progression/statistics/StatisticManager.h"

#include "events/UserEventManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/util/NumberPrecisionUtil.h"
#include "state/models/StatisticModel.h"

using namespace StatisticName;

namespace {

/// Of the latest schedule that has this leaderboard.
std::string FindTemplateOfLeaderboard(const std::string& leaderboardName) {
    const auto schedules = UserEventManager::instance().GetScheduleConfigs();
    // Goes from the back, so "latest" relies on the list running from oldest to newest.
    for (auto schedule = schedules.rbegin(); schedule != schedules.rend(); ++schedule)
        if (*schedule && (*schedule)->GetProgressionLeaderboardName(true) == leaderboardName)
            return (*schedule)->templateName;
    return {};
}

} // namespace

void StatisticManager::UpdateFirstTimeEventEnterStatistics(const std::string& scheduleName) {
    // Counted before the lookup, so an entry still counts in the total when its schedule is
    // unknown or has no template. Nothing here detects a repeated call; the caller must make it
    // once per event.
    ModifyStatistic(PLAYED_EVENTS_ALL, 1, GameMode::Default);
    const auto schedule = UserEventManager::instance().GetScheduleConfig(scheduleName);
    if (schedule && !schedule->templateName.empty())
        ModifyStatistic(PLAYED_EVENTS_PREFIX + schedule->templateName, 1, GameMode::Default);
}

void StatisticManager::UpdatePlayerTierStatistics(int achievedTier) {
    // Tier 2 adds one to tiers 0, 1 and 2; a negative tier adds nothing.
    for (int tier = 0; tier <= achievedTier; ++tier)
        ModifyStatistic(TIMES_ACHIEVED_LEADERBOARD_TIERS_PREFIX + std::to_string(tier), 1, GameMode::Default);
}

void StatisticManager::UpdatePlayerLeaderboardStatistics(const std::string& leaderboardName, int position) {
    // The name alone decides: whatever lacks this text is recorded as a soft wall leaderboard.
    const bool ofEvent = leaderboardName.find("event_progression") != std::string::npos;
    const std::string& latestName = ofEvent ? LATEST_EVENT_LEADERBOARD_POSITION : LATEST_SOFTWALL_LEADERBOARD_POSITION;
    if (const auto latest = GetStatistic(latestName, true, GameMode::Default)) {
        // A position replaces the last one. Without the reset, 7 followed by 4 would add up to 11.
        latest->ResetAll();
        latest->ModifyValue(position);
    }
    // Positions start at 1, and 0 in a best statistic means none yet, so lower values stop here.
    // The latest position has been recorded by then.
    if (position < 1 || leaderboardName.empty())
        return;

    if (ofEvent) {
        const std::string templateName = FindTemplateOfLeaderboard(leaderboardName);
        if (!templateName.empty())
            UpdateBestPosition(BEST_TEMPLATE_LEADERBOARD_POSITION_PREFIX + templateName, position);
    }
    UpdateBestPosition(ofEvent ? BEST_EVENT_LEADERBOARD_POSITION_ALL : BEST_SOFTWALL_LEADERBOARD_POSITION_ALL,
                       position);
}

void StatisticManager::UpdateBestPosition(const std::string& statName, int position) {
    const auto statistic = GetStatistic(statName, true, GameMode::Default);
    // The career scope holds the best so far. With 8 held, position 9 changes nothing, while
    // position 3 applies -5 and leaves 3; a first position of 8 is added to 0.
    if (!statistic || (NumberPrecisionUtil::IsNonZero(statistic->career) && statistic->career <= position))
        return;
    // A better position is a lower one, which ModifyStatistic would refuse.
    statistic->ModifyValue(position - statistic->career);
    // ModifyValue is called directly here, so the event has to be raised by hand.
    statisticModifiedEvent(statName);
}

void StatisticManager::UpdateGachaBoxStatistics(int totalPullAmount) {
    const std::string templateName = GameModeRecord::current().activatedTemplateName;
    if (templateName.empty())
        return;
    const std::string statName = TEMPLATE_MAX_TOTAL_GACHA_BOX_PULLS_PREFIX + templateName;
    const double held = GetStatisticValue(StatisticType::EVENT_START, statName, {}, GameMode::Default);
    // The total is turned into an increase: with 12 held, a total of 15 adds 3. A total of 12 or
    // less gives 0, which ModifyStatistic refuses with a warning.
    ModifyStatistic(statName, std::max(totalPullAmount - held, 0.0), GameMode::Default);
}
