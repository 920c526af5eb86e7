#pragma once

#include <optional>
#include <string>

#include "content/text/LocalizationTable.h"
#include "engine/core/Collections.h"
#include "engine/core/DateTime.h"
#include "framework/GameMode.h"
#include "framework/managers/BaseManager.h"

/// The values of a text's "{{name}}" placeholders: `GetText("Greeting", {{"name", playerName}})`.
using Replacements = StringMap<std::string>;

/// The one source of what the player reads. The language is chosen once, in `Initialize`.
class LocalizationManager : public BaseManager<LocalizationManager> {
public:
    static constexpr const char* TABLE_NAME = "Localization";
    static constexpr const char* TABLE_FILE = "Localization.csv";
    /// The device preference that holds the player's choice.
    static constexpr const char* LANGUAGE_KEY = "Language";

    /// Raised when downloaded content has replaced the table.
    static inline Event<> OnLocalizationUpdated;

    /// The numbers go back to the default culture with the texts.
    ~LocalizationManager() override;

    Routine Initialize();
    void LoadCSV(std::string_view csv);

    const std::vector<std::string>& knownLanguages() const { return m_table.knownLanguages(); }
    const std::string& language() const { return m_table.language(); }

    /// The text with its placeholders filled and each "[[Key]]" replaced by that key's text. A key that the table
    /// lacks gives "<key>".
    std::string GetText(std::string_view key, const Replacements& replacements = {});
    std::string GetPrefixedText(std::string_view prefix, std::string_view key, const Replacements& replacements = {});
    /// The text of a count, for the languages that word one thing apart from many: the key's "_One" variant when the
    /// count is 1 and the table has it, else the key's own text.
    std::string GetCountedText(std::string_view key, double count, const Replacements& replacements = {});
    bool HasText(std::string_view key) const;
    /// What stands between the items of a list, as the language writes it: ", ", or "、" in Chinese.
    std::string ListSeparator();
    /// The table's own text, placeholders and references as they stand; none when the table lacks the key.
    std::optional<std::string> GetRawText(std::string_view key);
    bool HasPrefixedText(std::string_view prefix, std::string_view key) const;

    std::string GetItemName(std::string_view itemName);
    std::string GetResourceName(const std::string& resourceName, ResourceKeys keys = ResourceKeys::ByResourceTag);
    /// Rich text that shows the icon.
    std::string GetResourceIcon(const std::string& resourceName, ResourceKeys keys = ResourceKeys::ByResourceTag);
    /// "" when there is none.
    std::string GetResourceDescription(const std::string& resourceName,
                                       ResourceKeys keys = ResourceKeys::ByResourceTag);

    /// Every duration the player reads: "1h 2m" or "1 Hour 2 Minutes" in the units of the player's language, without
    /// leading zeros. It begins with the greatest unit that is not 0 and shows at most `numSignificantUnits` units
    /// that follow each other (all of them for a count of 0 or less), the zeros at the end left out: "1h 0m 57s",
    /// "1d" for a day and five seconds in two units. Without days, the days count as hours.
    std::string FormatTime(int seconds, int numSignificantUnits = 0, bool showDays = true, bool abbreviateUnits = true);
    /// One unit, and hours until five days are full.
    std::string FormatTimeAbbrevated(int seconds);
    /// "Monday 09:05"
    std::string FormatDayAndTime(DateTime dateTime);
    /// "2020-01-31 23:59", in the device's time zone.
    std::string GetLocalizedDateTime(int unixSeconds) const;

private:
    std::string ChooseLanguage() const;
    /// The fallback font and the unbroken words of the language.
    void SetTextRules(const std::string& language);
    std::string ResolveReferences(const std::string& text);
    std::string GetReferencedText(const std::string& key);

    LocalizationTable m_table;
    /// The references whose texts are being resolved.
    std::vector<std::string> m_openReferences;
};
