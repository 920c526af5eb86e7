#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The texts of every language, and the choice of one.
class LocalizationTable {
public:
    /// Replaces the table, unless the header names no language. `table` names the file in errors.
    void LoadCSV(std::string_view csv, std::string_view table);

    /// In column order. The first stands in wherever another has no text.
    const std::vector<std::string>& knownLanguages() const { return m_languages; }
    /// The chosen language, or the first one once a lookup has found that the table lacks it. That replacement holds
    /// for good: a later table that has the language first chosen does not bring it back.
    const std::string& language() const { return m_language; }
    void SetLanguage(std::string language);

    /// Null for a key that the table lacks.
    const std::string* Get(std::string_view key);
    bool Exists(std::string_view key) const { return m_texts.contains(key); }

private:
    std::size_t FindColumn();

    std::vector<std::string> m_languages;
    std::string m_language;
    std::optional<std::size_t> m_column;
    std::map<std::string, std::vector<std::string>, std::less<>> m_texts;
};
