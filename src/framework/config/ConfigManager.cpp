/*
 * Finds configuration text, has it deserialized and caches the record, so that later requests
 * share one object. Get asks LoadText for the text, which prefers the backend's patch for a new
 * account over the assets. For event configurations the key comes from the activated template
 * through GetEventConfigKey, and UsesEventConfig tells which of the two sources the current mode
 * calls for.
 */
#include "framework/config/ConfigManager.h"

#include "content/assets/AssetManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "services/backend/PlayFabManager.h"

DESCRIBE_MANAGER(ConfigManager);

std::shared_ptr<void> ConfigManager::Get(std::string_view directory, std::string_view key, const std::type_info& type,
                                         Reader read, bool suppressError) {
    const std::string file = fmt::format("{}/{}", directory, key);
    // The type is part of the cache key because GetConfig casts the stored pointer back to T
    // without a check; the same file read as two types gives two records. The reference stays
    // valid if reading adds other entries, since std::map does not move its elements.
    std::shared_ptr<void>& record = m_cache[{file, type}];
    if (record)
        return record;
    // A failure leaves the slot null, so the next request tries again.
    if (const auto text = LoadText(directory, std::string(key))) {
        record = read(*text, file);
        if (!record) {
            if (text->empty() || *text == "null")
                Log::Error("The config {}/{} is empty.", directory, key);
            else
                Log::Warning("The config {}/{} was not read.", directory, key);
            // Raised for empty and "null" text too, and even with suppressError, which silences
            // only the error for a missing file.
            unreadableConfigEvent(file);
        }
    } else if (!suppressError) {
        Log::Error("Failed to load config {}", key);
    }
    return record;
}

std::optional<std::string> ConfigManager::LoadText(std::string_view directory, const std::string& key) const {
    // A missing or empty patch falls through to the assets. The patch is looked up by the key
    // alone, without the directory.
    if (PlayFabManager::exists() && PlayFabManager::instance().newlyCreated())
        if (auto patch = GetPatchConfig(key); patch && !patch->empty())
            return patch;
    AssetManager& assets = AssetManager::instance();
    TextAsset text = assets.LoadAsset<TextAsset>(key);
    // The first hit wins. For "TraitsConfig" in "config" the order is the asset "TraitsConfig",
    // then "data/config/TraitsConfig", then "config/TraitsConfig" in the resources.
    for (const char* root : {"data/", ""})
        if (!text)
            text = assets.LoadAssetFromResources<TextAsset>(fmt::format("{}{}/{}", root, directory, key));
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<std::string> ConfigManager::GetPatchConfig(const std::string& key) const {
    const std::string* patch = PlayFabManager::exists() ? PlayFabManager::instance().FindTitleData(key) : nullptr;
    return patch ? std::optional(*patch) : std::nullopt;
}

std::string ConfigManager::GetEventConfigKey(std::string_view domain) {
    const GameModeRecord& record = GameModeRecord::current();
    if (!record.hasActivatedEvent)
        return "";
    // A domain absent from the record is a programming error and throws, whereas an empty file
    // name is returned as it is and becomes a null configuration in GetEventConfig.
    const std::string* file = Lookup(record.activatedConfigFileNames, std::string(domain));
    if (!file)
        throw std::logic_error(fmt::format("An event template has no domain \"{}\".", domain));
    return *file;
}

std::optional<bool> UsesEventConfig() {
    const GameModeRecord& record = GameModeRecord::current();
    const GameMode mode = record.gameMode;
    if (mode == GameMode::Default)
        return false;
    // The mode alone is not enough: without an activated event there is no template to name the
    // file.
    if (mode == GameMode::UserEvent && record.hasActivatedEvent)
        return true;
    Log::Warning("Unable to load config, unsupported game mode: {}", mode);
    return std::nullopt;
}
