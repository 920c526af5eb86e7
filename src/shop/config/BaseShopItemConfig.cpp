/*
 * Answers for an item from its configured fields: analytics labels, localized texts, whether it
 * can be active, and a copy of itself. The name, title, description and info texts share one path,
 * where a prefix picks the kind of text and the replacements are looked up before the final text.
 * The two methods that add conditions work on the list that the derived kind builds.
 */
#include "shop/config/BaseShopItemConfig.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "state/prerequisites/BuildPrerequisites.h"

DESCRIBE(ShopItemSaleConfig, void, localizationKey, amount);
DESCRIBE(IShopItemConfig, Object);
DESCRIBE(BaseShopItemConfig, IShopItemConfig, name, category, prereqs, economyEventTypeOverride,
         economyEventContextOverride, economyEventSummaryOverride, gameMode, alwaysVisible, iconRect, confirmInfos,
         cellInfos, sale, localizationKeyOverride, localizationReplacements);

const std::vector<std::type_index> BaseShopItemConfig::m_canBeActivePrereqTypes = {typeid(DisabledPrerequisite),
                                                                                   typeid(GameModePrerequisite)};

std::string BaseShopItemConfig::GetEconomyEventContext() const {
    return economyEventContextOverride.empty() ? category : economyEventContextOverride;
}

std::string BaseShopItemConfig::GetEconomyEventSummary() const {
    // An empty override already means the name, so a word of its own is needed to ask for no
    // summary.
    if (economyEventSummaryOverride == "Empty")
        return {};
    return economyEventSummaryOverride.empty() ? name : economyEventSummaryOverride;
}

StringMap<std::string> BaseShopItemConfig::GetLocalizationReplacementStrings() const {
    StringMap<std::string> strings;
    LocalizationManager& texts = LocalizationManager::instance();
    for (const auto& [placeholder, key] : localizationReplacements)
        if (!placeholder.empty())
            strings[placeholder] = texts.GetText(key);
    return strings;
}

// With the prefix "ShopItemInfo_" and the name "Chest" the key is "ShopItemInfo_Chest"; an
// override "Box" makes it "ShopItemInfo_Box".
std::string BaseShopItemConfig::GetLocalizationKey(std::string_view prefix) const {
    return std::string(prefix) + (localizationKeyOverride.empty() ? name : localizationKeyOverride);
}

std::string BaseShopItemConfig::Localize(std::string_view prefix) const {
    return LocalizationManager::instance().GetText(GetLocalizationKey(prefix), GetLocalizationReplacementStrings());
}

std::string BaseShopItemConfig::LocalizeName() const {
    return Localize(ShopItemKeys::NAME);
}

std::string BaseShopItemConfig::LocalizeTitle() const {
    return Localize(ShopItemKeys::TITLE);
}

std::string BaseShopItemConfig::LocalizeDescription() const {
    return Localize(ShopItemKeys::DESCRIPTION);
}

std::string BaseShopItemConfig::LocalizeInfo() const {
    // Most items have no line of their own under their name: they show none rather than the missing key.
    if (!LocalizationManager::instance().HasText(GetLocalizationKey(ShopItemKeys::INFO)))
        return {};
    return Localize(ShopItemKeys::INFO);
}

std::string BaseShopItemConfig::GetSaleLocalizedText() const {
    if (!sale || sale->localizationKey.empty())
        return {};
    return LocalizationManager::instance().GetText(sale->localizationKey,
                                                   {{"amount", StringUtil::FormatFloat(sale->amount, false, false)}});
}

// Null conditions and kinds outside the list pass, so an item without a listed condition can be
// active.
bool BaseShopItemConfig::CanBeActive() const {
    return std::ranges::all_of(GetPrerequisites(), [](const std::shared_ptr<IPrerequisite>& condition) {
        if (!condition)
            return true;
        // The reference lets typeid give the run-time class, and the match is exact: a class
        // derived from a listed one is not asked.
        const IPrerequisite& kind = *condition;
        return !Contains(m_canBeActivePrereqTypes, std::type_index(typeid(kind))) || condition->Check();
    });
}

std::shared_ptr<IShopItemConfig> BaseShopItemConfig::Clone() const {
    // An aliasing pointer with an empty owner: it points at this item but counts no reference and
    // never deletes it, so DeepCopy can be given a shared pointer to an object that this method
    // does not own.
    const std::shared_ptr<IShopItemConfig> unowned(std::shared_ptr<IShopItemConfig>(),
                                                   const_cast<BaseShopItemConfig*>(this));
    return DeepCopy(unowned);
}

void BaseShopItemConfig::PrependPrerequisites(const Prerequisites& conditions) {
    // Called for its effect of building the list; a first build that came later and assigned the
    // list, as PurchasableShopItemConfig does, would wipe out what is inserted here.
    GetPrerequisites();
    m_prerequisites.insert(m_prerequisites.begin(), conditions.begin(), conditions.end());
}

void BaseShopItemConfig::AppendPrerequisite(std::shared_ptr<IPrerequisite> condition) {
    GetPrerequisites();
    m_prerequisites.push_back(std::move(condition));
}
