/*
 * Looks up asset names in a key table and builds the resource names used in such keys. The lookup
 * can prefer a key made for the current event and falls back to the plain key.
 */
#include "content/assets/KeyedAssets.h"

#include "engine/core/Log.h"
#include "framework/game/GameModeRecord.h"
#include "state/resources/ResourceManager.h"

std::string FindAssetName(const KeyTable& table, std::string_view kind, const std::string& key, bool suppressDebugLog,
                          KeyVariant variant) {
    const std::string* name = nullptr;
    if (variant == KeyVariant::EventFirst)
        name = table.Find(GameModeRecord::current().TryAppendEligibleEventTemplateName(key));
    // The pointer tells a missing key from an empty value. An event entry with an empty value
    // therefore counts as found and stops the fallback.
    if (!name)
        name = table.Find(key);

    if (!suppressDebugLog && !name)
        Log::Warning("{} key not found {}", kind, key);
    else if (!suppressDebugLog && name->empty())
        Log::Warning("{} value is empty for {}", kind, key);
    return name ? *name : "";
}

std::string GetResourceKeyName(const std::string& resourceName, ResourceKeys keys) {
    // The main name is returned without asking the resource manager.
    if (keys == ResourceKeys::Main)
        return resourceName;
    // The resource manager appends for the event's mode, and asks the tag for any other.
    return ResourceManager::instance().TryAppendEligibleEventTemplateName(
        resourceName, keys == ResourceKeys::Event ? GameMode::UserEvent : GameMode::None);
}
