/*
 * Reads one statistic and gives BaseObjective its target, comparison and texts. The name serves
 * twice: it is the key for the lookup in StatisticManager, and its parts, as split by
 * StatisticName, supply the localization key and the subject shown to the player.
 */
#include "progression/objectives/StatisticObjective.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "progression/statistics/StatisticManager.h"

DESCRIBE(StatisticObjective, BaseObjective, name, type, context, value, comparisonType);

namespace {

// An empty result means that the prefix has no display names, and LocalizeSubject then shows the
// raw subject.
std::string LocalizeSubjectOf(const std::string& prefix, const std::string& subject) {
    using namespace StatisticName;
    LocalizationManager& texts = LocalizationManager::instance();
    if (prefix.starts_with("Investment"))
        return texts.GetPrefixedText(prefix.ends_with("_Type_") ? "InvestmentType_" : "InvestmentName_", subject);
    if (prefix == WORKER_UPGRADE_PREFIX)
        return texts.GetPrefixedText("WorkerName_", subject);
    if (prefix != RESOURCE_PREFIX)
        return {};
    // Worker cards are counted under the resource prefix. The underscore belongs to the test, so a
    // resource whose name merely begins with the same word is not taken for a card; what follows
    // it is the worker's name.
    const std::string card = WORKER_CARD_SUBJECT + "_";
    return subject.starts_with(card) ? texts.GetPrefixedText("WorkerName_", subject.substr(card.size()))
                                     : texts.GetResourceName(subject);
}

} // namespace

BaseObjective::Amount StatisticObjective::Required() const {
    return value == UNDEFINED_DOUBLE ? Unset("value") : value;
}

BaseObjective::Amount StatisticObjective::Current() const {
    if (type.empty())
        return Unset("type");
    if (name.empty())
        return Unset("name");
    // Other types are looked up with whatever context is set, even an empty one.
    if (type == StatisticType::CONTEXT && context.empty())
        return Unset("context");
    return StatisticManager::instance().GetStatisticValue(type, name, context);
}

std::string StatisticObjective::DeriveLocalizationKey() const {
    const std::string prefix = StatisticName::GetPrefix(name, false);
    // The subject stays out of the key, so statistics that differ only in it share a text and fill
    // it in through the "subject" replacement.
    const std::string stem = prefix.empty() ? name : prefix + StatisticName::GetSuffix(name);
    // The default comparison adds nothing to the key, while "le" would add "_le".
    return fmt::format("{}_{}_{}{}", className(), type, stem, comparisonType == "ge" ? "" : "_" + comparisonType);
}

StringMap<std::string> StatisticObjective::GetLocalizationReplacements() const {
    return {{"requiredAmount", LocalizeRequiredAmount()}, {"subject", LocalizeSubject()}};
}

std::string StatisticObjective::LocalizeSubject() const {
    const std::string subject = StatisticName::GetSubject(name);
    const std::string text = LocalizeSubjectOf(StatisticName::GetPrefix(name), subject);
    return text.empty() ? subject : text;
}
