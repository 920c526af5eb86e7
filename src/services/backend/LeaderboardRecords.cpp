/*
 * Converts the loosely typed values that cloud scripts return into leaderboard rows and tier data.
 * Names and numbers are brought to text first, so a score may come as 12 or as "12".
 */
#include "services/backend/LeaderboardRecords.h"

#include <charconv>

namespace {

std::string TextOf(const Json& value) {
    return value.isString() ? value.AsString() : value.Dump();
}

/// 0 unless the whole text is such a number.
template <class Number>
Number ParseOrZero(const Json& value) {
    const std::string text = TextOf(value);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so "12a" would read as 12 without
    // the check on the end.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

// "7|Ann|x" gives the id "7" and the name "Ann". Without a bar the whole text is the id and the
// name is empty.
LeaderboardEntry ParseEntry(const std::string& player, const Json& score, int position) {
    const std::size_t bar = player.find('|');
    const std::string rest = bar == std::string::npos ? "" : player.substr(bar + 1);
    return {player.substr(0, bar), rest.substr(0, rest.find('|')), position, ParseOrZero<double>(score)};
}

} // namespace

std::optional<std::vector<LeaderboardEntry>> ParseCloudScriptLeaderboardData(const Json& value) {
    std::vector<LeaderboardEntry> entries;
    if (!value.isArray() || value.items().size() % 2 != 0)
        return TextOf(value) == "-1" ? std::optional(entries) : std::nullopt;
    const Json::Array& items = value.items();
    // Items 0 and 1 become the row at position 0, and items 2 and 3 the row at position 1.
    for (std::size_t i = 0; i < items.size(); i += 2)
        entries.push_back(ParseEntry(TextOf(items[i]), items[i + 1], static_cast<int>(i / 2)));
    return entries;
}

std::optional<CloudScriptPlayerLeaderboardTierData> ParseCloudScriptPlayerLeaderboardTier(const Json& value) {
    if (!value.isObject())
        return std::nullopt;
    return {{ParseOrZero<int>(value["tier"]), ParseOrZero<int>(value["rank"]), ParseOrZero<int>(value["size"])}};
}
