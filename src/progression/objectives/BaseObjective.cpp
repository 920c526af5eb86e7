/*
 * Holds the check and the texts that all objectives share, built on the Required and Current that
 * each subclass supplies. The title, the description and the abbreviated required amount are kept
 * after first use, so the fields must be set before a text is asked for. The current amount is
 * formatted anew each time.
 */
#include "progression/objectives/BaseObjective.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "state/prerequisites/ComparisonUtil.h"

DESCRIBE(IObjective, Object);
DESCRIBE(BaseObjective, IObjective, localizationKey);

bool BaseObjective::Check() const {
    const Amount required = Required();
    // Current is not asked when Required is open, so a missing target gives no second warning. The
    // test is for a value, not for non-zero: a required 0 is still compared.
    const Amount current = required ? Current() : std::nullopt;
    return current && ComparisonUtil::Compare(*current, *required, GetComparisonType());
}

BaseObjective::Amount BaseObjective::Unset(std::string_view field) const {
    Log::Warning("Cannot check {}; \"{}\" field is not set.", className(), field);
    return std::nullopt;
}

std::string BaseObjective::LocalizeRequiredAmount() const {
    if (m_localizedRequiredAmount.empty())
        m_localizedRequiredAmount = StringUtil::Abbreviate(GetRequiredAmount());
    return m_localizedRequiredAmount;
}

std::string BaseObjective::LocalizeCurrentAmount() const {
    return StringUtil::Abbreviate(GetCurrentAmount());
}

std::string BaseObjective::LocalizeTitle() const {
    return LocalizeOnce(m_localizedTitle, "ObjectiveTitle_");
}

std::string BaseObjective::Localize() const {
    return LocalizeOnce(m_localization, "ObjectiveDescription_");
}

const std::string& BaseObjective::LocalizeOnce(std::string& cache, const std::string& prefix) const {
    // An empty text is not remembered, so it is looked up again on the next call.
    if (cache.empty())
        cache = LocalizationManager::instance().GetPrefixedText(prefix, GetLocalizationKey(),
                                                                GetLocalizationReplacements());
    return cache;
}

std::string BaseObjective::GetLocalizationKey() const {
    return localizationKey.empty() ? DeriveLocalizationKey() : localizationKey;
}

// An override replaces the whole map, so it must list requiredAmount again if its text uses it.
StringMap<std::string> BaseObjective::GetLocalizationReplacements() const {
    return {{"requiredAmount", LocalizeRequiredAmount()}};
}
