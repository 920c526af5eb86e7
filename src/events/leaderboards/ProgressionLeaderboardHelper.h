#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class LeaderboardModel;
struct UserEventScheduleConfig;

/// Which event's leaderboard the game reports the tier of.
class ProgressionLeaderboardHelper {
public:
    /// Event progression leaderboards carry it in their names; the soft wall's does not.
    static constexpr std::string_view EVENT_LEADERBOARD_NAME_SUBSTRING = "event_progression";

    /// The activated event's schedule inside an event; in the main game the last that has started, else the first
    /// configured. Null while live events are off.
    static std::shared_ptr<UserEventScheduleConfig> GetUserEventScheduleConfigForTierRequest();
    /// The client's model of that schedule's leaderboard, never created here.
    static std::shared_ptr<LeaderboardModel> GetLeaderboardModelForTier();
    /// The player's tier on it as text, "-1" before the server has told; none without a model.
    static std::optional<std::string> GetLeaderboardTier();
    static bool TryGetTieredLeaderboardModel(std::shared_ptr<LeaderboardModel>& model);
};
