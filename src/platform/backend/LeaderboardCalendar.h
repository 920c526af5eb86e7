#pragma once

#include "engine/core/Collections.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <functional>
#include <optional>

/// When the operators close the festivals' leaderboards: a festival's leaderboard takes its last scores at the
/// festival's end, and from then on its board stands as it was then, whenever it is read.
struct LeaderboardCalendar {
    /// The file of a festival's template by its name; nothing when there is none.
    using TemplateFile = std::function<std::optional<Json>(const std::string& name)>;

    /// The moment each leaderboard closes, in Unix seconds, by its name.
    StringMap<std::int64_t> ends;

    /// The leaderboards of the festivals as the game schedules them: `festivals` is the live events' configuration,
    /// each of whose schedules closes its template's progression leaderboard, numbered by the schedule's index, at
    /// the date of its end condition (UTC when it names no zone). A schedule without a readable end, template or
    /// leaderboard name closes none, and neither does an unreadable template file.
    static LeaderboardCalendar OfFestivals(const Json& festivals, const TemplateFile& templateFile);

    /// The moment at which the leaderboard is read at `now`: `now`, or its end once that has passed.
    std::int64_t ReadAt(const std::string& leaderboard, std::int64_t now) const;
};
