#pragma once

#include <optional>

#include "engine/core/Collections.h"
#include "framework/ICellData.h"
#include "state/prerequisites/IPrerequisite.h"

struct ProgressionLeaderboardConfig;

/// One run of an event template, with a save of its own. Times are server seconds.
struct UserEventScheduleConfig : ICellData {
    std::string GetId() const override { return name; }

    // Read once from the start and the end condition; 0 without a readable one.
    int GetStartTimestamp() const;
    int GetEndTimestamp() const;

    int GetTimeLeftToStart() const;
    int GetTimeLeftToEnd() const;
    int GetTimeSinceEnded() const;
    bool CanPreview() const { return previewTime < 1 || GetTimeLeftToStart() <= previewTime; }

    /// The template's progression leaderboard; null without template or file.
    std::shared_ptr<ProgressionLeaderboardConfig> GetProgressionLeaderboardConfig() const;
    /// The template's leaderboard name, followed by `progressionLeaderboardIndex` when asked; empty without one.
    std::string GetProgressionLeaderboardName(bool includeLeaderboardIndex) const;
    std::string GetProgressionLeaderboardScoreType() const;

    /// Also the key of the event's save.
    std::string name;
    std::string templateName;
    int progressionLeaderboardIndex = 0;
    /// Must hold one `StartPrerequisite` and one `EndPrerequisite`.
    Prerequisites prereqs;
    /// What each resource of the event is worth in the main game when the event ends.
    StringMap<float> resourceConversionRates;
    /// How long before its start it counts as upcoming; 0 is always.
    int previewTime = 0;
    bool useLeaderboardTiers = false;

private:
    mutable std::optional<int> m_startTimestamp;
    mutable std::optional<int> m_endTimestamp;
};
