/*
 * Turns keys into sprite names through the key table, and names into sprites through the asset
 * manager. A lookup by key goes first to `GetSpriteName`, which follows "[[Key]]" references until
 * a plain name is left, and then to `LoadSprite`, which also accepts a key where a name is
 * expected. Results are shared in `m_spritesByName`, which is emptied when the assets are updated.
 * The table has to be loaded by `Initialize` before a key can be found.
 */
#include "content/assets/SpriteManager.h"

#include "content/assets/AssetManager.h"
#include "content/assets/KeyedAssets.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(SpriteManager, missingSprite);

namespace {

constexpr std::string_view MISSING_SPRITE_NAME = "Missing";
const std::string RESOURCE_ICON_PREFIX = "ResourceIcon_";

/// What stands between "[[" and "]]".
std::optional<std::string> ReferencedKey(const std::string& name) {
    const size_t open = name.find("[[");
    const size_t close = name.rfind("]]");
    // A missing "[[" makes `open` the largest `size_t`, so `close < open` covers that case too.
    // For "[[Wood]]" `open` is 0 and `close` is 6, which leaves the 4 characters "Wood".
    if (close == std::string::npos || close < open)
        return std::nullopt;
    return name.substr(open + 2, close - open - 2);
}

} // namespace

Routine SpriteManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    if (!missingSprite)
        missingSprite = Service<Assets>().FindSprite(MISSING_SPRITE_NAME);
    if (!missingSprite)
        Log::Warning("No missing sprite is undefined.");

    const auto csv = Service<Assets>().Read(TABLE_NAME);
    if (!csv)
        co_return Abort("sprites CSV is empty.");
    LoadCSV(*csv);
    // Null results are remembered as well, so without this a sprite that arrives with new content
    // would stay missing.
    Listen(AssetManager::assetsUpdatedEvent, [this] { m_spritesByName.clear(); });
    m_initialized = true;
    co_await NextFrame();
}

std::string SpriteManager::GetSpriteName(const std::string& key, bool suppressDebugLog, KeyVariant variant) const {
    std::string name = FindAssetName(m_keys, "Sprite", key, suppressDebugLog, variant);
    std::vector<std::string> followed;
    while (std::optional<std::string> next = ReferencedKey(name)) {
        // The starting key is not in the list, so a cycle may take one more lap to show. With A
        // giving "[[B]]" and B giving "[[A]]", the list grows to B, A and the second B ends the
        // loop.
        if (Contains(followed, *next)) {
            Log::Error("Cannot get sprite name for {}; its references form a cycle.", key);
            return "";
        }
        followed.push_back(*next);
        // The part after the prefix is a resource name, which has to be turned into its key name
        // before the table is searched.
        if (next->starts_with(RESOURCE_ICON_PREFIX))
            next = GetResourceIconKey(next->substr(RESOURCE_ICON_PREFIX.size()));
        // The caller's variant and log suppression apply to the first lookup only.
        name = FindAssetName(m_keys, "Sprite", *next, false, KeyVariant::KeyOnly);
    }
    return name;
}

std::string SpriteManager::GetPrefixedSpriteName(std::string_view prefix, std::string_view key, bool suppressDebugLog,
                                                 KeyVariant variant) const {
    return GetSpriteName(std::string(prefix).append(key), suppressDebugLog, variant);
}

Sprite SpriteManager::FindSprite(const std::string& spriteName) {
    if (spriteName.empty())
        return nullptr;
    if (const Sprite* known = Lookup(m_spritesByName, spriteName))
        return *known;
    return m_spritesByName[spriteName] = AssetManager::instance().LoadAsset<Sprite>(spriteName);
}

Sprite SpriteManager::LoadSprite(const std::string& spriteName, bool suppressDebugLog) {
    Sprite sprite = FindSprite(spriteName);
    // The second attempt reads the argument as a key, silently, because the warning below reports
    // the failure once for both.
    if (!sprite)
        sprite = FindSprite(GetSpriteName(spriteName, true));
    if (!sprite && !spriteName.empty() && !suppressDebugLog)
        Log::Warning("Missing sprite {}", spriteName);
    return sprite ? sprite : missingSprite;
}

Sprite SpriteManager::LoadPrefixedSprite(std::string_view prefix, std::string_view key, bool suppressDebugLog,
                                         KeyVariant variant) {
    const std::string name = GetPrefixedSpriteName(prefix, key, suppressDebugLog, variant);
    // The placeholder can appear here only when the table gave a name that then failed to load.
    return name.empty() ? nullptr : LoadSprite(name, suppressDebugLog);
}

Sprite SpriteManager::LoadPrefixedSpriteForCurrentGameMode(std::string_view prefix, std::string_view key,
                                                           bool suppressDebugLog) {
    return LoadPrefixedSprite(prefix, key, suppressDebugLog, KeyVariantFor(GameManager::CurrentMode()));
}

std::string SpriteManager::GetResourceIconKey(const std::string& resourceName, ResourceKeys keys) const {
    return RESOURCE_ICON_PREFIX + GetResourceKeyName(resourceName, keys);
}

std::string SpriteManager::GetResourceIconName(const std::string& resourceName, ResourceKeys keys) const {
    return GetSpriteName(GetResourceIconKey(resourceName, keys));
}

// An icon without a name still goes through `LoadSprite`, so it ends as the placeholder, unlike in
// `LoadPrefixedSprite`.
Sprite SpriteManager::GetResourceIcon(const std::string& resourceName, ResourceKeys keys) {
    return LoadSprite(GetResourceIconName(resourceName, keys));
}

Sprite SpriteManager::LoadWorkerIcon(std::string_view workerName, GameMode gameMode) {
    return LoadPrefixedSprite("WorkerIcon_", workerName, false, KeyVariantFor(gameMode));
}
