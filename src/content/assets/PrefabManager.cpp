/*
 * Translates keys into template names and names into templates, and caches the templates. The key
 * table is first read from the built-in files; AssetManager later replaces it through LoadCSV when
 * bundles come into use. Its event also empties the cache, so that the next request loads from the
 * new content.
 */
#include "content/assets/PrefabManager.h"

#include "content/assets/AssetManager.h"
#include "content/assets/KeyedAssets.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/scene/GameObjectUtil.h"

DESCRIBE_MANAGER(PrefabManager);

namespace {
constexpr std::string_view EMPTY_NAME_WARNING = "Cannot get prefab; prefab name is null or empty.";
}

Routine PrefabManager::Initialize() {
    // A second run ends here, before it could register another listener.
    if (AlreadyInitialized())
        co_return;
    const auto csv = Service<Assets>().Read(TABLE_NAME);
    if (!csv)
        co_return Abort("prefabs CSV is empty.");
    LoadCSV(*csv);
    // Remembered misses have to go as well as templates, since a new bundle may supply what was
    // not found before.
    Listen(AssetManager::assetsUpdatedEvent, [this] { m_prefabsByName.clear(); });
    m_initialized = true;
    co_await NextFrame();
}

std::string PrefabManager::GetPrefabName(const std::string& key, bool suppressDebugLog, KeyVariant variant) const {
    return FindAssetName(m_keys, "Prefab", key, suppressDebugLog, variant);
}

std::string PrefabManager::GetPrefabNameForCurrentGameMode(const std::string& key, bool suppressDebugLog) const {
    // The mode is read at each call, so one key can give different names as the game switches
    // modes.
    return GetPrefabName(key, suppressDebugLog, KeyVariantFor(GameManager::CurrentMode()));
}

std::string PrefabManager::GetPrefixedPrefabName(std::string_view prefix, std::string_view key, bool suppressDebugLog,
                                                 KeyVariant variant) const {
    // Joins the two parts without a separator: "Shop" and "Cell" look up "ShopCell".
    return GetPrefabName(std::string(prefix).append(key), suppressDebugLog, variant);
}

std::string PrefabManager::GetPrefixedPrefabNameForCurrentGameMode(std::string_view prefix, std::string_view key,
                                                                   bool suppressDebugLog) const {
    return GetPrefixedPrefabName(prefix, key, suppressDebugLog, KeyVariantFor(GameManager::CurrentMode()));
}

Template PrefabManager::FindPrefab(const std::string& prefabName) {
    if (prefabName.empty())
        return {};
    if (const Template* known = Lookup(m_prefabsByName, prefabName))
        return *known;
    // A null result is stored too, so a missing name costs one search until the cache is cleared.
    return m_prefabsByName[prefabName] = AssetManager::instance().LoadAsset<Template>(prefabName);
}

Template PrefabManager::GetPrefab(const std::string& prefabName, bool suppressDebugLog) {
    Template prefab = FindPrefab(prefabName);
    // Tries the argument as a key when no template has that name. The inner lookup is silent, so a
    // failure gives one warning below instead of two. It uses the plain key; for an event's
    // variant, get the name from GetPrefabNameForCurrentGameMode first.
    if (!prefab)
        prefab = FindPrefab(GetPrefabName(prefabName, true));
    if (!suppressDebugLog && prefabName.empty())
        Log::Warning(EMPTY_NAME_WARNING);
    else if (!suppressDebugLog && !prefab)
        Log::Warning("Prefab not found; pulling from disk: {}", prefabName);
    return prefab;
}

Template PrefabManager::GetPrefabEditor(const std::string& prefabName) const {
    // Passes by the cache, the key table and AssetManager, so experiments and bundles have no
    // effect here.
    const Template prefab = Template::Find(prefabName);
    if (prefabName.empty())
        Log::Warning(EMPTY_NAME_WARNING);
    else if (!prefab)
        Log::Warning("Prefab not found: {}", prefabName);
    return prefab;
}

// Accepts a name or a key, as GetPrefab does, and hands the same flag to both steps so that one
// argument silences them together.
Node* PrefabManager::AddChildPrefab(Node* parent, const std::string& prefabName, Keep keep, bool suppressDebugLog) {
    return GameObjectUtil::AddChild(parent, GetPrefab(prefabName, suppressDebugLog), keep, suppressDebugLog);
}
