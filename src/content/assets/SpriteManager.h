#pragma once

#include <string>

#include "content/tables/KeyTable.h"
#include "engine/assets/Sprite.h"
#include "engine/reflect/Enum.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/BaseManager.h"

/// Sprites by key and by name. The key table maps a key to a sprite's name, or with "[[Key]]" to another key.
/// A name that is not found is "".
class SpriteManager : public BaseManager<SpriteManager> {
public:
    static constexpr const char* TABLE_NAME = "Sprites";

    Routine Initialize();
    void LoadCSV(std::string_view csv) { m_keys.LoadCSV(csv); }

    std::string GetSpriteName(const std::string& key, bool suppressDebugLog = false,
                              KeyVariant variant = KeyVariant::KeyOnly) const;
    std::string GetPrefixedSpriteName(std::string_view prefix, std::string_view key, bool suppressDebugLog = false,
                                      KeyVariant variant = KeyVariant::KeyOnly) const;

    /// By its name, or else by a key. The placeholder when there is no such sprite.
    Sprite LoadSprite(const std::string& spriteName, bool suppressDebugLog = false);
    /// Null when the table lacks the key.
    Sprite LoadPrefixedSprite(std::string_view prefix, std::string_view key, bool suppressDebugLog = false,
                              KeyVariant variant = KeyVariant::KeyOnly);
    Sprite LoadPrefixedSpriteForCurrentGameMode(std::string_view prefix, std::string_view key,
                                                bool suppressDebugLog = false);

    std::string GetResourceIconKey(const std::string& resourceName,
                                   ResourceKeys keys = ResourceKeys::ByResourceTag) const;
    std::string GetResourceIconName(const std::string& resourceName,
                                    ResourceKeys keys = ResourceKeys::ByResourceTag) const;
    Sprite GetResourceIcon(const std::string& resourceName, ResourceKeys keys = ResourceKeys::ByResourceTag);

    Sprite LoadWorkerIcon(std::string_view workerName, GameMode gameMode = GameMode::None);
    /// For a `WorkerRarity`. Here it is `Default` that stands for the current mode, and `None` asks for the key alone.
    Sprite LoadWorkerBackgroundImage(DescribedEnum auto rarity, GameMode gameMode = GameMode::Default) {
        constexpr std::string_view PREFIX = "WorkerRewardRarityIcon_";
        if (gameMode == GameMode::Default)
            return LoadPrefixedSpriteForCurrentGameMode(PREFIX, EnumName(rarity));
        const KeyVariant variant = gameMode == GameMode::None ? KeyVariant::KeyOnly : KeyVariantFor(gameMode);
        return LoadPrefixedSprite(PREFIX, EnumName(rarity), false, variant);
    }

    Sprite missingSprite;

private:
    Sprite FindSprite(const std::string& spriteName);

    KeyTable m_keys{"Sprites.csv", "sprites", "sprite"};
    /// What has been looked up since the last content update, found or not.
    std::unordered_map<std::string, Sprite> m_spritesByName;
};
