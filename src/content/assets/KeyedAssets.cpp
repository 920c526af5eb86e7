#include "content/assets/KeyedAssets.h"

#include "engine/core/Log.h"
#include "framework/game/GameModeRecord.h"
#include "state/resources/ResourceManager.h"

std::string FindAssetName(const KeyTable& table, std::string_view kind, const std::string& key, bool suppressDebugLog,
                          GameMode gameMode) {
    const std::string* name = nullptr;
    if (gameMode == GameMode::UserEvent)
        name = table.Find(GameModeRecord::current().TryAppendEligibleEventTemplateName(key));
    if (!name)
        name = table.Find(key);

    if (!suppressDebugLog && !name)
        Log::Warning("{} key not found {}", kind, key);
    else if (!suppressDebugLog && name->empty())
        Log::Warning("{} value is empty for {}", kind, key);
    return name ? *name : "";
}

std::string GetResourceKeyName(const std::string& resourceName, GameMode gameMode) {
    if (gameMode == GameMode::Default)
        return resourceName;
    return ResourceManager::instance().TryAppendEligibleEventTemplateName(resourceName, gameMode);
}
