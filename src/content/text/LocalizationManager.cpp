/*
 * Turns keys into the text the player reads, and durations and dates into strings. Initialize
 * loads the table, then picks the language and sets up number format, fallback font and line-break
 * rules for it; until it has run, lookups give nothing. Most texts pass through GetText, which
 * fills placeholders and then resolves references, and a reference to a resource leads back into
 * GetText. m_openReferences is shared by those nested calls to stop cycles.
 */
#include "content/text/LocalizationManager.h"

#include "content/assets/AssetManager.h"
#include "content/assets/KeyedAssets.h"
#include "content/text/LocalizationFontsConfig.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "framework/time/TimeUtil.h"
#include "framework/util/StringUtil.h"
#include "platform/device/IDevice.h"

DESCRIBE_MANAGER(LocalizationManager);

namespace {

const std::string DEFAULT_LANGUAGE = "English";
const std::string DEFAULT_FALLBACK_FONT = "ZizadavadIviz-DefaulFallback SDF";
constexpr std::string_view RESOURCE_NAME_PREFIX = "ResourceName_";
constexpr std::string_view RESOURCE_DESCRIPTION_PREFIX = "ResourceDescription_";

struct TimeUnit {
    int seconds;
    std::string_view word;
    std::string_view mark;
};
// Must run from the greatest unit to the smallest: FormatTime divides down the list, drops the
// first entry to leave out days, and writes a zero duration in the last.
constexpr TimeUnit TIME_UNITS[] = {
    {TimeUtil::SECONDS_PER_DAY, "Day", "D"}, {3600, "Hour", "H"}, {60, "Minute", "M"}, {1, "Second", "S"}};
/// No leading zeros: "8h 12m", "3天 3小时". Written out, the number stands to its unit as the language sets it:
/// "4 hours", "4小时".
std::string FormatTimeUnit(LocalizationManager& texts, int64_t count, const TimeUnit& unit, bool abbreviateUnits) {
    if (abbreviateUnits)
        return std::to_string(count) + texts.GetPrefixedText("FormatTimeRemaining_", unit.mark);
    // Only a count of exactly 1 takes the singular: 1 looks up "Phrase_Hour", 0 and 3 look up
    // "Phrase_Hours".
    std::string word = texts.GetText(fmt::format("Phrase_{}{}", unit.word, count == 1 ? "" : "s"));
    // A table without this pattern gets the number, a space and the word.
    if (!texts.HasText("FormatTimePhrase"))
        return std::to_string(count) + " " + word;
    return texts.GetText("FormatTimePhrase", {{"count", std::to_string(count)}, {"unit", std::move(word)}});
}

// Indexed by CivilTime::weekday; the names complete the "DayOfWeek_" keys.
constexpr std::string_view WEEKDAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

} // namespace

LocalizationManager::~LocalizationManager() {
    StringUtil::SetNumberCulture({});
}

Routine LocalizationManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    if (const auto csv = Service<Assets>().Read(TABLE_NAME)) {
        m_table.LoadCSV(*csv, TABLE_FILE);
    } else {
        Log::Error("Localization CSV is not set.");
        if (const auto defaults = AssetManager::instance().LoadAsset<TextAsset>("DefaultStrings"))
            m_table.LoadCSV(*defaults, "DefaultStrings");
    }
    // The table has to be loaded by now, because the choice is checked against the languages in
    // its header.
    m_table.SetLanguage(ChooseLanguage());
    StringUtil::SetNumberCulture(StringUtil::NumberCultureOf(language()));
    SetTextRules(language());
    m_initialized = true;
    co_await NextFrame();
}

// A stored choice wins and is taken as it is, without a look at the table.
std::string LocalizationManager::ChooseLanguage() const {
    if (std::string chosen = PlayerPrefsHelper::GetString(LANGUAGE_KEY); !chosen.empty())
        return chosen;
    const std::string& systemLanguage = Service<IDevice>().info().systemLanguage;
    // The default is not stored, so the device's language is tried again at the next start, when
    // the table may have it.
    if (!Contains(knownLanguages(), systemLanguage))
        return DEFAULT_LANGUAGE;
    // Once stored, this language stays even if the device is later set to another.
    PlayerPrefsHelper::SetString(LANGUAGE_KEY, systemLanguage);
    return systemLanguage;
}

void LocalizationManager::SetTextRules(const std::string& language) {
    const auto config = ConfigManager::instance().GetConfig<LocalizationFontsConfig>();
    std::string name = config ? ValueOr(config->languagesFallbackFonts, language) : "";
    // A missing config and a language without an entry both end up here, with the default font.
    if (name.empty()) {
        name = DEFAULT_FALLBACK_FONT;
        Log::Error("Failed to setting fallbackFontAssets for {}; using fallback font asset : {}", language, name);
    } else {
        Log::Info("Setting fallbackFontAssets for {} to : {}", language, name);
    }

    // The asset is a small JSON text that names the font file, not the font itself.
    const auto text = AssetManager::instance().LoadAssetFromResources<TextAsset>("Fonts & Materials/" + name);
    const auto font = text ? JsonUtil::DeserializeObject<FontAsset>(*text) : nullptr;
    if (!font)
        Log::Error("Missing FontAsset with name {}", name);
    Fonts::SetFallback(font ? font->file : "");
    TextLayout::SetUnbrokenWords(config ? ValueOr(config->languagesUnbrokenWords, language)
                                        : std::vector<std::string>{});
}

// The chosen language is kept, and its column is found anew at the next lookup, as the new table
// may order its columns differently.
void LocalizationManager::LoadCSV(std::string_view csv) {
    m_table.LoadCSV(csv, TABLE_FILE);
    OnLocalizationUpdated();
}

std::string LocalizationManager::GetText(std::string_view key, const Replacements& replacements) {
    if (NotInitialized())
        return "";
    if (key.empty()) {
        Log::Warning("Cannot get text; key is null or empty.");
        return "";
    }
    const std::string* found = m_table.Get(key);
    if (!found)
        return fmt::format("<{}>", key);

    // Works on a copy, so the table keeps its placeholders for the next call.
    std::string text = *found;
    for (const auto& [name, value] : replacements)
        text = StringUtil::ReplaceAll(std::move(text), "{{" + name + "}}", value);
    // Coming after the placeholders, this lets a value complete a key: "[[ResourceName_{{name}}]]"
    // with the name "Wood" refers to "ResourceName_Wood". Placeholders inside a referenced text
    // are not filled from these replacements.
    return ResolveReferences(text);
}

// `copied` is where the source text not yet in the result begins. In "a [[K]] b" the reference
// opens at 2 and its first closing bracket is at 5, so the key is the one character at 4, and
// copying goes on from 7.
std::string LocalizationManager::ResolveReferences(const std::string& text) {
    std::string resolved;
    size_t copied = 0;
    for (size_t open = text.find("[["); open != std::string::npos; open = text.find("[[", std::max(open + 1, copied))) {
        const size_t close = text.find(']', open);
        // What is not closed by two brackets stays in the text as written. Reading one past the
        // last character is allowed here, as a std::string gives a null character there.
        if (close == std::string::npos || text[close + 1] != ']')
            continue;
        resolved += text.substr(copied, open - copied) + GetReferencedText(text.substr(open + 2, close - open - 2));
        copied = close + 2;
    }
    return resolved.append(text, copied);
}

// A plain key gives the table's text with its own references left as they stand, or nothing if the
// table lacks it. Only the two resource prefixes go the long way, through the resource's key name
// and GetText.
std::string LocalizationManager::GetReferencedText(const std::string& key) {
    const bool isName = key.starts_with(RESOURCE_NAME_PREFIX);
    if (!isName && !key.starts_with(RESOURCE_DESCRIPTION_PREFIX)) {
        const std::string* text = m_table.Get(key);
        return text ? *text : "";
    }

    // A resource's texts have their own references resolved, and so can lead back here.
    if (Contains(m_openReferences, key)) {
        Log::Error("Cannot get text for {}; its references form a cycle.", key);
        return "";
    }
    // The key stays listed just while its text is built, so the same resource may appear twice
    // side by side but not within itself.
    m_openReferences.push_back(key);
    // Both prefixes end at their only underscore, so a resource name may hold more of them:
    // "ResourceName_Iron_Ore" gives "Iron_Ore".
    const std::string resource = key.substr(key.find('_') + 1);
    std::string text = isName ? GetResourceName(resource) : GetResourceDescription(resource);
    m_openReferences.pop_back();
    return text;
}

std::string LocalizationManager::GetPrefixedText(std::string_view prefix, std::string_view key,
                                                 const Replacements& replacements) {
    return GetText(std::string(prefix).append(key), replacements);
}

std::optional<std::string> LocalizationManager::GetRawText(std::string_view key) {
    if (NotInitialized())
        return std::nullopt;
    const std::string* text = m_table.Get(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// The count only picks the variant. To show it in the text, pass it among the replacements as
// well.
std::string LocalizationManager::GetCountedText(std::string_view key, double count, const Replacements& replacements) {
    const std::string one = std::string(key) + "_One";
    return GetText(count == 1 && HasText(one) ? std::string_view(one) : key, replacements);
}

// Also true for a key whose text is empty in the chosen language.
bool LocalizationManager::HasText(std::string_view key) const {
    return !NotInitialized() && m_table.Exists(key);
}

std::string LocalizationManager::ListSeparator() {
    return HasText("ListSeparator") ? GetText("ListSeparator") : std::string(", ");
}

bool LocalizationManager::HasPrefixedText(std::string_view prefix, std::string_view key) const {
    return HasText(std::string(prefix).append(key));
}

std::string LocalizationManager::GetItemName(std::string_view itemName) {
    return GetPrefixedText("ItemName_", itemName);
}

std::string LocalizationManager::GetResourceName(const std::string& resourceName, ResourceKeys keys) {
    return GetPrefixedText(RESOURCE_NAME_PREFIX, GetResourceKeyName(resourceName, keys));
}

std::string LocalizationManager::GetResourceIcon(const std::string& resourceName, ResourceKeys keys) {
    return GetPrefixedText("ResourceIcon_", GetResourceKeyName(resourceName, keys));
}

std::string LocalizationManager::GetResourceDescription(const std::string& resourceName, ResourceKeys keys) {
    const std::string name = GetResourceKeyName(resourceName, keys);
    // Asked first, because GetText would show a missing description as "<key>".
    return HasPrefixedText(RESOURCE_DESCRIPTION_PREFIX, name) ? GetPrefixedText(RESOURCE_DESCRIPTION_PREFIX, name) : "";
}

// Splits the duration into one count per unit, then shows a window of them. For 3657 seconds the
// counts are 0, 1, 0 and 57: all units give hours, minutes and seconds, while a limit of two takes
// 1 and 0 and drops the 0, leaving the hour alone.
std::string LocalizationManager::FormatTime(int seconds, int numSignificantUnits, bool showDays, bool abbreviateUnits) {
    const std::span units = std::span(TIME_UNITS).subspan(showDays ? 0 : 1);
    std::vector<int64_t> counts;
    // Widened first, since the smallest int has no positive counterpart in an int.
    int64_t left = std::abs(static_cast<int64_t>(seconds));
    for (const TimeUnit& unit : units) {
        // Without days nothing is taken off before the hours, so 90000 seconds count as 25 hours.
        counts.push_back(left / unit.seconds);
        left %= unit.seconds;
    }
    // From the greatest unit that is not 0, the units that follow it without a gap: a 0 between two shown units is
    // written, so that "1h 0m 57s" never reads as hours and seconds. The zeros at the end are left out.
    const auto first = std::ranges::find_if(counts, [](int64_t count) { return count > 0; }) - counts.begin();
    // Nothing but zeros: written as 0 of the smallest unit, so the text is never empty.
    if (first == std::ssize(counts))
        return FormatTimeUnit(*this, 0, units.back(), abbreviateUnits);
    auto last = numSignificantUnits > 0 ? std::min<ptrdiff_t>(first + numSignificantUnits, std::ssize(counts))
                                        : std::ssize(counts);
    // Stops at `first` at the latest, whose count is above 0.
    while (counts[last - 1] == 0)
        --last;

    std::string text = seconds < 0 ? "-" : "";
    for (auto index = first; index < last; ++index)
        text += (index > first ? " " : "") + FormatTimeUnit(*this, counts[index], units[index], abbreviateUnits);
    return text;
}

std::string LocalizationManager::FormatTimeAbbrevated(int seconds) {
    // The division drops the rest: 431999 seconds are 4 days and show as 119 hours, 432000 are 5
    // and show as days. Negative durations stay in hours.
    return FormatTime(seconds, 1, seconds / TimeUtil::SECONDS_PER_DAY > 4, true);
}

std::string LocalizationManager::FormatDayAndTime(DateTime dateTime) {
    const CivilTime time = dateTime.ToCivil();
    return fmt::format("{} {:02}:{:02}", GetPrefixedText("DayOfWeek_", WEEKDAYS[time.weekday]), time.hour, time.minute);
}

// The same form in every language, so it needs no table.
std::string LocalizationManager::GetLocalizedDateTime(int unixSeconds) const {
    const CivilTime time = TimeUtil::GetLocalDateTime(unixSeconds).ToCivil();
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute);
}
