/*
 * Supplies the texts, the icon and the saved model that trophies share unless a subclass overrides
 * them. Texts are resolved anew on each call, through the objective that the subclass returns for
 * the tier.
 */
#include "progression/trophies/BaseTrophyConfig.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "state/models/TrophyModels.h"

DESCRIBE(ITrophyConfig, Object);
DESCRIBE(BaseTrophyConfig, ITrophyConfig, name, sortOrder);

std::string BaseTrophyConfig::LocalizeName(int tier, const BaseTrophyModel* model) const {
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string key = fmt::format("{}_{}", GetName(), tier);
    // Both calls add the prefix themselves, so the key goes without it: `Miner` at tier 2 asks for
    // `Miner_2`.
    if (texts.HasPrefixedText("TrophyName_", key))
        return texts.GetPrefixedText("TrophyName_", key, GetLocalizationReplacements(model));
    const auto objective = GetObjective(tier, model);
    return objective ? objective->LocalizeTitle() : std::string();
}

std::string BaseTrophyConfig::LocalizeDescription(int tier, const BaseTrophyModel* model) const {
    const auto objective = GetObjective(tier, model);
    return objective ? objective->Localize() : std::string();
}

// Tier and model are ignored, so all tiers of a trophy show the same icon.
Sprite BaseTrophyConfig::GetIconSprite(int, const BaseTrophyModel*) const {
    return SpriteManager::instance().LoadPrefixedSprite("TrophyIcon_", GetName(), true);
}

std::shared_ptr<BaseTrophyModel> BaseTrophyConfig::BuildTrophyModel() {
    return std::make_shared<BaseTrophyModel>();
}
