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

/// The code point that starts at that byte; 0 for a broken sequence.
char32_t CodePointAt(std::string_view text, std::size_t byte) {
    const auto lead = static_cast<unsigned char>(text[byte]);
    const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || byte + static_cast<std::size_t>(length) > text.size())
        return 0;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        point = (point << 6) | (static_cast<unsigned char>(text[byte + static_cast<std::size_t>(i)]) & 0x3F);
    return point;
}

/// A letter of the alphabets that write a family name after a space: Latin, Greek, Cyrillic and Armenian.
bool IsInitialLetter(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
        return true;
    if (c == 0xD7 || c == 0xF7) // the signs of multiplication and division
        return false;
    return (c >= 0xC0 && c <= 0x24F) || (c >= 0x370 && c <= 0x3FF && c != 0x37E && c != 0x387) ||
           (c >= 0x400 && c <= 0x52F) || (c >= 0x531 && c <= 0x587) || (c >= 0x1E00 && c <= 0x1FFF);
}

/// Chinese, Japanese and Korean characters, whose names are not shortened to an initial.
bool IsEastAsian(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool HasEastAsian(std::string_view text) {
    for (std::size_t byte = 0; byte < text.size(); ++byte)
        if (StartsCharacter(text[byte]) && IsEastAsian(CodePointAt(text, byte)))
            return true;
    return false;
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
    // An initial is a letter, and a name in Chinese, Japanese or Korean is shown whole: "Ann & Co" and "李 华" are not
    // shortened to "Ann &." and "李 华.".
    if (!IsInitialLetter(CodePointAt(name, spaceByte + 1)) || HasEastAsian(name))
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
