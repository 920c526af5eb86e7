#pragma once

#include <optional>
#include <string>
#include <vector>

/// The short, friendly names that leaderboard rows show.
class DisplayNameHelper {
public:
    static constexpr int NUM_PLAYFAB_DIGITS_TO_APPEND = 4;
    static constexpr const char* PREFIXES_ASSET = "data/DisplayNamePrefixes";

    /// The trimmed name as first name and last initial, or, without one, a name made for the id; empty without words.
    static std::string GetLeaderboardDisplayName(const std::string& displayName, const std::string& playFabId);
    /// "Jane Doe" gives "Jane D."; a name without a character after its first space stays as it is. Counts
    /// characters, not bytes.
    static std::string GetFirstNameAndLastInitial(const std::string& name);
    /// A word chosen by the id's digits, then " #" and the id's last four characters. Empty without words.
    static std::string GetDisplayNameForPlayFabId(const std::string& playFabId);
    /// Loaded on first use and kept for the process.
    static const std::vector<std::string>& GetDisplayNamePrefixes();

    /// Replaces the words, for tests; nothing makes the next use load the file again.
    static void SetDisplayNamePrefixesForTesting(std::optional<std::vector<std::string>> prefixes);

private:
    static std::optional<std::vector<std::string>>& m_displayNamePrefixes();
};
