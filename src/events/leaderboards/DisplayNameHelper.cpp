#include "events/leaderboards/DisplayNameHelper.h"

#include <algorithm>

#include "content/assets/AssetManager.h"
#include "content/tables/CsvReader.h"

namespace {

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

/// The byte at which the character of that index begins; the size for an index at or past the end.
std::size_t ByteOfCharacter(std::string_view text, std::size_t character) {
    std::size_t seen = 0;
    for (std::size_t byte = 0; byte < text.size(); ++byte)
        if (StartsCharacter(text[byte]) && seen++ == character)
            return byte;
    return text.size();
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::vector<std::string> LoadPrefixes() {
    std::vector<std::string> prefixes;
    const TextAsset text = AssetManager::instance().LoadAsset<TextAsset>(DisplayNameHelper::PREFIXES_ASSET);
    if (!text) {
        Log::Warning("Cannot get DisplayNamePrefixes; asset is null.");
        return prefixes;
    }
    CsvReader reader(*text, DisplayNameHelper::PREFIXES_ASSET);
    while (const auto record = reader.ReadRecord())
        if (!record->front().empty())
            prefixes.push_back(record->front());
    return prefixes;
}

} // namespace

std::optional<std::vector<std::string>>& DisplayNameHelper::m_displayNamePrefixes() {
    static std::optional<std::vector<std::string>> prefixes;
    return prefixes;
}

std::string DisplayNameHelper::GetLeaderboardDisplayName(const std::string& displayName, const std::string& playFabId) {
    const std::string trimmed = Trim(displayName);
    return trimmed.empty() ? GetDisplayNameForPlayFabId(playFabId) : GetFirstNameAndLastInitial(trimmed);
}

std::string DisplayNameHelper::GetFirstNameAndLastInitial(const std::string& name) {
    const std::size_t spaceByte = name.find(' ');
    if (spaceByte == std::string::npos)
        return name;
    const std::size_t space = CountCharacters(std::string_view(name).substr(0, spaceByte));
    if (space + 2 >= CountCharacters(name))
        return name;
    // Up to and including the whole character after the space, however many bytes it takes.
    return name.substr(0, ByteOfCharacter(name, space + 2)) + ".";
}

std::string DisplayNameHelper::GetDisplayNameForPlayFabId(const std::string& playFabId) {
    const std::vector<std::string>& prefixes = GetDisplayNamePrefixes();
    if (prefixes.empty()) {
        Log::Warning("Cannot get display name for PlayFab id; displayNamePrefixes is null or empty.");
        return {};
    }
    std::uint64_t number = 0;
    int digits = 0;
    for (const char c : playFabId)
        if (c >= '0' && c <= '9' && digits++ < 9)
            number = number * 10 + static_cast<std::uint64_t>(c - '0');
    const std::string& word = prefixes[number % prefixes.size()];
    if (playFabId.empty())
        return word;
    const std::size_t length = CountCharacters(playFabId);
    const std::size_t keep = std::min<std::size_t>(length, NUM_PLAYFAB_DIGITS_TO_APPEND);
    return word + " #" + playFabId.substr(ByteOfCharacter(playFabId, length - keep));
}

const std::vector<std::string>& DisplayNameHelper::GetDisplayNamePrefixes() {
    std::optional<std::vector<std::string>>& prefixes = m_displayNamePrefixes();
    if (!prefixes)
        prefixes = LoadPrefixes();
    return *prefixes;
}

void DisplayNameHelper::SetDisplayNamePrefixesForTesting(std::optional<std::vector<std::string>> prefixes) {
    m_displayNamePrefixes() = std::move(prefixes);
}
