/*
 * Builds the table of closing times from the live events' configuration and answers at which
 * moment a board is to be read. Templates are resolved first, from template name to leaderboard
 * name, and each schedule is then joined to its template by that name. Entries that cannot be
 * resolved are skipped, so one bad festival does not cost the others their dates.
 */
#include "platform/backend/LeaderboardCalendar.h"

#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace {

/// The name of the progression leaderboard of each template, by the template's name.
StringMap<std::string> LeaderboardsOfTemplates(const Json& festivals, const LeaderboardCalendar::TemplateFile& read) {
    StringMap<std::string> leaderboards;
    const Json& templates = festivals["templates"];
    if (!templates.isArray())
        return leaderboards;
    for (const Json& festival : templates.items()) {
        const std::string file = festival["progressionLeaderboard"].StringOr();
        if (file.empty())
            continue;
        try {
            if (const std::optional<Json> config = read(file))
                if (const std::string name = (*config)["leaderboardName"].StringOr(); !name.empty())
                    leaderboards[festival["name"].StringOr()] = name;
        } catch (const JsonError&) {
            // The game reports the file that it cannot read; its festival's leaderboard closes on no date.
        }
    }
    return leaderboards;
}

// The first end condition decides, even when its date cannot be read: a later one is not tried.
// Fractions of a second are rounded down, so 12.7 becomes 12.
std::optional<std::int64_t> EndOf(const Json& schedule) {
    const Json& prereqs = schedule["prereqs"];
    if (!prereqs.isArray())
        return std::nullopt;
    for (const Json& prereq : prereqs.items())
        if (prereq["$type"].StringOr() == "EndPrerequisite") {
            const std::optional<DateTime> date = DateTime::Parse(prereq["date"].StringOr());
            return date ? std::optional(static_cast<std::int64_t>(std::floor(date->unixSeconds))) : std::nullopt;
        }
    return std::nullopt;
}

} // namespace

LeaderboardCalendar LeaderboardCalendar::OfFestivals(const Json& festivals, const TemplateFile& templateFile) {
    LeaderboardCalendar calendar;
    const StringMap<std::string> leaderboards = LeaderboardsOfTemplates(festivals, templateFile);
    const Json& schedules = festivals["schedules"];
    if (!schedules.isArray())
        return calendar;
    for (const Json& schedule : schedules.items()) {
        const std::string* leaderboard = Lookup(leaderboards, schedule["templateName"].StringOr());
        const std::optional<std::int64_t> end = EndOf(schedule);
        if (!leaderboard || !end)
            continue;
        // A leaderboard that two festivals share closes with the later one.
        std::int64_t& closes =
            calendar.ends[fmt::format("{}{}", *leaderboard, schedule["progressionLeaderboardIndex"].IntOr(0))];
        // A new key starts at 0, so the first end after 1970 replaces it; ends of 100 and 250
        // under one key leave 250. The key is the name with the index directly behind it, such as
        // "Race2" for "Race" and 2.
        closes = std::max(closes, *end);
    }
    return calendar;
}

std::int64_t LeaderboardCalendar::ReadAt(const std::string& leaderboard, std::int64_t now) const {
    const std::int64_t* end = Lookup(ends, leaderboard);
    // With an end of 1000, a read at 900 stays at 900 and a read at 1500 becomes 1000. A
    // leaderboard without an end is read at the present.
    return end ? std::min(now, *end) : now;
}
