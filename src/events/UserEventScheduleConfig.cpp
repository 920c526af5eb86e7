/*
 * Tells when a run of an event starts and ends, and which progression leaderboard belongs to it.
 * Both times come from the date conditions in `prereqs`; they are looked up on first use and kept
 * in the object, and the countdowns work from the kept values. The leaderboard is resolved anew on
 * each call, from `templateName` to the template and from there to its file.
 */
#include "events/UserEventScheduleConfig.h"

#include "engine/reflect/Describe.h"
#include "events/UserEventManager.h"
#include "events/leaderboards/ProgressionLeaderboardConfig.h"
#include "framework/util/TimeHelper.h"
#include "state/prerequisites/DatePrerequisites.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(UserEventScheduleConfig, void, name, templateName, progressionLeaderboardIndex, prereqs,
         resourceConversionRates, previewTime, useLeaderboardTiers);

namespace {

template <class DateCondition>
int ReadOnce(const Prerequisites& prereqs, std::optional<int>& kept) {
    if (!kept) {
        const auto condition = PrerequisiteHelper::GetPrerequisite<DateCondition>(prereqs);
        // A missing condition is kept as 0 as well, so the search is not repeated. A change to
        // `prereqs` after the first read has no effect on the kept time.
        kept = condition ? condition->GetTimestamp() : 0;
    }
    return *kept;
}

} // namespace

int UserEventScheduleConfig::GetStartTimestamp() const {
    return ReadOnce<StartPrerequisite>(prereqs, m_startTimestamp);
}

int UserEventScheduleConfig::GetEndTimestamp() const {
    return ReadOnce<EndPrerequisite>(prereqs, m_endTimestamp);
}

int UserEventScheduleConfig::GetTimeLeftToStart() const {
    return TimeHelper::GetTimeRemainingUntilEvent(GetStartTimestamp());
}

int UserEventScheduleConfig::GetTimeLeftToEnd() const {
    return TimeHelper::GetTimeRemainingUntilEvent(GetEndTimestamp());
}

int UserEventScheduleConfig::GetTimeSinceEnded() const {
    return TimeHelper::GetTimeElapsedSinceEvent(GetEndTimestamp());
}

std::shared_ptr<ProgressionLeaderboardConfig> UserEventScheduleConfig::GetProgressionLeaderboardConfig() const {
    const auto eventTemplate = UserEventManager::instance().GetTemplateConfig(templateName);
    return eventTemplate ? eventTemplate->GetConfig<ProgressionLeaderboardConfig>(eventTemplate->progressionLeaderboard)
                         : nullptr;
}

std::string UserEventScheduleConfig::GetProgressionLeaderboardName(bool includeLeaderboardIndex) const {
    const auto config = GetProgressionLeaderboardConfig();
    if (!config)
        return {};
    // The index follows without a separator: "Ranking" with index 2 gives "Ranking2".
    return includeLeaderboardIndex ? fmt::format("{}{}", config->leaderboardName, progressionLeaderboardIndex)
                                   : config->leaderboardName;
}

std::string UserEventScheduleConfig::GetProgressionLeaderboardScoreType() const {
    const auto config = GetProgressionLeaderboardConfig();
    return config ? config->scoreType : std::string();
}
