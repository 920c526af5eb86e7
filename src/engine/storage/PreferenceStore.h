#pragma once

#include "engine/storage/Database.h"

#include <set>
#include <vector>

/// The device's settings: integers, floats and texts by key. Changes live in memory until `Save`.
/// A getter gives its fallback for a key that is missing or holds another kind of value.
class PreferenceStore {
public:
    /// Throws `StorageError` for a file that cannot be read, rather than starting empty over it.
    explicit PreferenceStore(const std::filesystem::path& file);

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const { return Get(key, fallback); }
    bool HasKey(std::string_view key) const { return m_values.contains(key); }
    std::vector<std::string> GetKeys() const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Commits every change at once, and costs nothing when there is none. On a failure it logs an error, gives
    /// false and keeps the changes for the next call.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        const auto entry = m_values.find(key);
        const T* value = entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    void Set(std::string_view key, Value value);
    void Write(const std::string& key);

    Database m_database;
    std::map<std::string, Value, std::less<>> m_values;
    std::set<std::string> m_changedKeys;
};
