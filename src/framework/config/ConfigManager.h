#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/config/JsonUtil.h"
#include "framework/managers/BaseManager.h"

/// Reads configuration records and keeps them until the next hard restart. Every caller gets the very same record.
class ConfigManager : public BaseManager<ConfigManager> {
public:
    static constexpr std::string_view DEFAULT_DIRECTORY = "config";
    static constexpr std::string_view EVENT_DIRECTORY = "config/user_events";

    /// A file is there and cannot be read. Carries its directory and key.
    static inline Event<const std::string&> unreadableConfigEvent;

    /// The key defaults to the class name. Null, after an error in the log, when the file is missing or broken.
    template <class T>
    std::shared_ptr<T> GetConfig(std::string_view directory = DEFAULT_DIRECTORY, std::string_view key = {},
                                 bool suppressError = false) {
        const auto read = [](std::string_view text, std::string_view file) -> std::shared_ptr<void> {
            return JsonUtil::DeserializeObject<T>(text, file);
        };
        return std::static_pointer_cast<T>(
            Get(directory, key.empty() ? ClassNameOf<T>() : key, typeid(T), read, suppressError));
    }

    /// The configuration that the activated live event's template names for a domain ("traits", "loot" ...); null
    /// without an event, or when its template names none.
    template <class T>
    std::shared_ptr<T> GetEventConfig(std::string_view domain) {
        const std::string key = GetEventConfigKey(domain);
        return key.empty() ? nullptr : GetConfig<T>(EVENT_DIRECTORY, key);
    }

    /// The backend's title-data value under the key, which replaces the file for a newly created account.
    std::optional<std::string> GetPatchConfig(const std::string& key) const;

private:
    using Reader = std::shared_ptr<void> (*)(std::string_view text, std::string_view file);

    std::shared_ptr<void> Get(std::string_view directory, std::string_view key, const std::type_info& type, Reader read,
                              bool suppressError);
    std::optional<std::string> LoadText(std::string_view directory, const std::string& key) const;
    static std::string GetEventConfigKey(std::string_view domain);

    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> m_cache;
};

/// Whether the current game mode takes its configuration from "config" (false) or from the live event (true).
/// Nothing, after a warning, in any other mode and in event mode without an event.
std::optional<bool> UsesEventConfig();

/// A manager's configuration for the current game mode; `eventDomain` is its member in an event's template.
///
///     config = LoadConfigForMode<TraitsConfig>("traits");
///     if (!config)
///         co_return Abort("Unable to load traits config.");
template <class T>
std::shared_ptr<T> LoadConfigForMode(std::string_view eventDomain, bool suppressError = false) {
    const std::optional<bool> fromEvent = UsesEventConfig();
    if (!fromEvent)
        return nullptr;
    ConfigManager& configs = ConfigManager::instance();
    return *fromEvent ? configs.GetEventConfig<T>(eventDomain)
                      : configs.GetConfig<T>(ConfigManager::DEFAULT_DIRECTORY, {}, suppressError);
}
