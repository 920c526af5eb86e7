/*
 * Loads the whole table into memory at construction; reads and changes then work on that map, and
 * changed keys gather in a set. A save visits just those keys, and whether a row is written or
 * deleted depends on whether its key is still in the map at that moment.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"

namespace {

// `value` has no declared type, so each row keeps the kind it was written with.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)";

Database::Value ToColumn(int value) {
    return std::int64_t{value};
}

// Widening to double is exact, so the cast back on loading gives the same float.
Database::Value ToColumn(float value) {
    return double{value};
}

Database::Value ToColumn(const std::string& value) {
    return value;
}

} // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : m_database(file, SCHEMA) {
    m_database.Query("SELECT key, typeof(value), value FROM preferences", {}, [this](const Database::Row& row) {
        Value& value = m_values[row.Text(0)];
        if (const std::string kind = row.Text(1); kind == "integer")
            value = static_cast<int>(row.Integer(2));
        else if (kind == "real")
            value = static_cast<float>(row.Real(2));
        else
            value = row.Text(2);
    });
}

std::vector<std::string> PreferenceStore::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_values)
        keys.push_back(key);
    return keys;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    // A new entry starts as integer 0, so without `added` a first `SetInt(key, 0)` would pass for
    // no change. Values of different kinds are unequal: 1 replaced by 1.0f is recorded.
    if (!added && entry->second == value)
        return;
    entry->second = std::move(value);
    m_changedKeys.insert(entry->first);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto entry = m_values.find(key); entry != m_values.end()) {
        // Copies the key before the erase destroys the entry that owns it.
        m_changedKeys.insert(entry->first);
        m_values.erase(entry);
    }
}

void PreferenceStore::DeleteAll() {
    // Walks a copy of the keys, since each deletion erases from the map.
    for (const std::string& key : GetKeys())
        DeleteKey(key);
}

bool PreferenceStore::Save() {
    if (m_changedKeys.empty())
        return true;
    try {
        m_database.Transact([this] {
            for (const std::string& key : m_changedKeys)
                Write(key);
        });
    } catch (const StorageError& error) {
        Log::Error("Cannot save the preferences; {}", error.what());
        return false;
    }
    // Reached only after the commit, so a failed save keeps its keys.
    m_changedKeys.clear();
    return true;
}

void PreferenceStore::Write(const std::string& key) {
    const auto entry = m_values.find(key);
    if (entry == m_values.end()) {
        m_database.Execute("DELETE FROM preferences WHERE key = ?", {key});
        return;
    }
    // A text column is a view into the map's own string, so the entry must stay untouched until
    // the statement has run.
    const Database::Value column = std::visit([](const auto& value) { return ToColumn(value); }, entry->second);
    m_database.Execute("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, column});
}
