/*
 * Turns a worker's stored fields into what the player sees. Text comes from the localization
 * manager under a prefix plus the name or rarity, colours from the worker manager, and sprites
 * from the sprite manager. Nothing is kept between calls, so each one asks the managers again.
 */
#include "progression/workers/WorkerConfig.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/game/GameModeRecord.h"
#include "framework/util/ColorUtil.h"
#include "progression/workers/WorkerManager.h"

DESCRIBE(WorkerConfig, Object, name, gender, rarity, tags, id, gameMode);

std::string WorkerConfig::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText("WorkerName_", name);
}

std::string WorkerConfig::LocalizeDescription() const {
    return LocalizationManager::instance().GetPrefixedText("WorkerDescription_", name);
}

std::string WorkerConfig::LocalizeRarity(bool includeColor) const {
    const std::string text = LocalizationManager::instance().GetPrefixedText("WorkerRarity_", EnumName(rarity));
    // A rarity with no configured colour still gets the tag, with the clear colour in it.
    return includeColor ? fmt::format("<color=#{}>{}</color>", ColorUtil::ColorToHex(GetRarityColor()), text) : text;
}

Color WorkerConfig::GetRarityColor() const {
    return WorkerManager::instance().GetRarityColor(rarity);
}

Sprite WorkerConfig::LoadIcon(GameMode mode) const {
    return SpriteManager::instance().LoadWorkerIcon(name, mode == GameMode::None ? gameMode : mode);
}

Sprite WorkerConfig::LoadBackgroundImage(GameMode mode) const {
    // Chosen by rarity, not name, so workers of one rarity share a background within a mode.
    return SpriteManager::instance().LoadWorkerBackgroundImage(rarity, mode == GameMode::None ? gameMode : mode);
}

std::string WorkerConfig::GetPrefabName(bool forActiveEvent) const {
    // The name "Ann" gives "Worker_Ann", which an active event may then extend.
    const std::string key = "Worker_" + name;
    return forActiveEvent ? GameModeRecord::current().TryAppendActiveEventTemplateName(key) : key;
}
