/*
 * Turns resources into player-facing texts: an amount with its name or icon, a list of amounts,
 * what a generator yields and the effects applied. Whole sentences come from the localization
 * manager with named arguments, so word order is left to the language. Nothing here changes an
 * amount; the methods read the configuration, the generator values and the held effects.
 */
#include "content/text/LocalizationManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/util/StringUtil.h"
#include "state/IEffectApplicator.h"
#include "state/resources/ResourceManager.h"

std::string ResourceManager::TryAppendEligibleEventTemplateName(const std::string& resourceName,
                                                                GameMode gameMode) const {
    // The tag alone is enough, so an event resource gets its event name even when the caller gives
    // no mode. Other resources keep their own name outside the event mode.
    if (gameMode == GameMode::UserEvent || HasResourceTag(resourceName, ResourceTag::EVENT))
        return GameModeRecord::current().TryAppendEligibleEventTemplateName(resourceName);
    return resourceName;
}

std::string ResourceManager::LocalizeResource(const std::string& resourceName, double resourceAmount) const {
    LocalizationManager& texts = LocalizationManager::instance();
    // Shortened once, so the icon form and the sentence form show the same figure.
    const std::string amount = StringUtil::Abbreviate(resourceAmount);
    if (HasResourceTag(resourceName, ResourceTag::ICONIZED_NAME))
        return texts.GetResourceIcon(resourceName) + amount;
    // As a reward of it is written: "1,500 Bread", "1,500面包".
    return texts.GetText("RewardDescription_ResourceReward",
                         {{"amount", amount}, {"resource", texts.GetResourceName(resourceName)}});
}

std::string ResourceManager::LocalizeResources(const ResourceAmounts& resources) const {
    const std::string separator = LocalizationManager::instance().ListSeparator();
    std::string text;
    // Entries follow the order of the map, and an empty map gives an empty text.
    for (const auto& [name, amount] : resources)
        text = StringUtil::AppendWithCustomSeparator(std::move(text), LocalizeResource(name, amount), separator);
    return text;
}

std::string ResourceManager::LocalizeResourceGeneration(const std::string& resourceName) const {
    // Leaves before the bonus and the interval are asked for, since they mean something only with
    // a generator.
    if (!GetResourceGeneratorConfig(resourceName))
        return {};
    LocalizationManager& texts = LocalizationManager::instance();
    return texts.GetText("resource_generation_info",
                         {{"resource", texts.GetResourceName(resourceName)},
                          {"amount", StringUtil::FormatFixed(GetResourceGeneratorBonus(resourceName), 0, 0, true)},
                          {"duration", texts.FormatTime(GetResourceGeneratorInterval(resourceName), 2)}});
}

std::string ResourceManager::LocalizeAppliedResourceEffects(const std::string& resourceName) const {
    std::string text;
    for (const auto& applicator : m_effects.Get(resourceName))
        text = StringUtil::AppendWithNewLines(std::move(text), applicator->GetLocalizedDescription(), 2);
    return text;
}
