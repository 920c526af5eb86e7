/*
 * Loads a two-cell table into a map and answers lookups from it. Find's pointer leads into the
 * map, so it holds only until the next successful LoadCSV.
 */
#include "content/tables/KeyTable.h"

#include "content/tables/CsvReader.h"
#include "engine/core/Log.h"

void KeyTable::LoadCSV(std::string_view csv) {
    CsvReader reader(csv, m_table);
    auto record = reader.ReadRecord(2);
    if (!record || record->size() != 2)
        return;

    m_namesByKey.clear();
    for (; record; record = reader.ReadRecord(2)) {
        // A bad row is skipped and the rest still load; of two rows with one key, the first stays.
        if (record->size() != 2)
            Log::Warning("reading {} config, incorrect row size: {}", m_rowWord, record->size());
        else if (!m_namesByKey.try_emplace(record->front(), record->back()).second)
            Log::Warning("Duplicate key in {} file: {} - ignoring", m_fileWord, record->front());
    }
}

const std::string* KeyTable::Find(std::string_view key) const {
    const auto row = m_namesByKey.find(key);
    return row == m_namesByKey.end() ? nullptr : &row->second;
}
