/*
 * Holds one row of texts per key, with one text per language. LoadCSV takes the languages from the
 * header, SetLanguage picks one by name, and the first Get after either turns that name into a
 * column.
 */
#include "content/text/LocalizationTable.h"

#include "content/tables/CsvReader.h"
#include "engine/core/Log.h"

#include <algorithm>

void LocalizationTable::LoadCSV(std::string_view csv, std::string_view table) {
    CsvReader reader(csv, table);
    // Read before anything is cleared, so an unusable file leaves the old table in place.
    const auto header = reader.ReadRecord();
    if (!header || header->size() < 2)
        return;

    m_languages.assign(header->begin() + 1, header->end());
    m_column.reset();
    m_texts.clear();
    while (auto record = reader.ReadRecord(header->size())) {
        if (record->size() < 2 || record->front().empty())
            continue;
        const std::string key = std::move(record->front());
        record->erase(record->begin());
        // Get indexes rows without a check, so each needs a cell for every language. Rows come up
        // short when their last texts are empty, as the reader adds no cell after a trailing
        // comma.
        record->resize(m_languages.size());
        // The later row replaces the earlier one.
        if (!m_texts.insert_or_assign(key, std::move(*record)).second)
            Log::Warning("Localization key '{}' is already present", key);
    }
}

void LocalizationTable::SetLanguage(std::string language) {
    m_language = std::move(language);
    m_column.reset();
}

// The pointer holds until the next LoadCSV.
const std::string* LocalizationTable::Get(std::string_view key) {
    if (key.empty())
        return nullptr;
    if (m_languages.empty()) {
        Log::Error("No localization data present");
        return nullptr;
    }
    if (!m_column)
        m_column = FindColumn();

    const auto row = m_texts.find(key);
    if (row == m_texts.end())
        return nullptr;
    const std::string& text = row->second[*m_column];
    return text.empty() ? &row->second.front() : &text;
}

std::size_t LocalizationTable::FindColumn() {
    const auto found = std::ranges::find(m_languages, m_language);
    if (found != m_languages.end())
        return found - m_languages.begin();
    Log::Warning("Language not found: {}", m_language);
    // Taking over the first language also keeps the warning from coming back after the next load.
    m_language = m_languages.front();
    return 0;
}
