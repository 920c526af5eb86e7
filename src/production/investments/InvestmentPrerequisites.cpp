/*
 * Answers yes-or-no questions about one investment, or about the enabled investments of a type, by
 * asking the manager singletons afresh on every Check. A Check first validates its configured
 * fields through Require, and the && chain stops at the first failure, so no manager is asked with
 * those fields unset. The level and active conditions can also be forced, which writes a level
 * straight into the investment's model.
 */
#include "production/investments/InvestmentPrerequisites.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/prerequisites/ValidatableUtil.h"
#include "state/resources/ResourceConfig.h"

DESCRIBE(InvestmentLevelPrerequisite, BasePrerequisite, name, level, comparisonType);
DESCRIBE(InvestmentActivePrerequisite, BasePrerequisite, name);
DESCRIBE(InvestmentAutomationPrerequisite, BasePrerequisite, name, automated);
DESCRIBE(InvestmentTypeAutomationPrerequisite, BasePrerequisite, type, automated);

namespace {

bool IsActive(const std::string& name) {
    return InvestmentManager::instance().IsInvestmentActive(name) &&
           PrestigeManager::instance().IsInvestmentActive(name);
}

void ForceLevel(const std::string& name, int level) {
    // A null model means nothing is written. The level goes directly into the model's field here,
    // not through a level-up call.
    if (InvestmentModel* investment = InvestmentManager::instance().GetInvestment(name, level > 0))
        investment->level = level;
}

} // namespace

bool InvestmentLevelPrerequisite::Check() const {
    return Require("name", name) && Require("level", level) &&
           ComparisonUtil::Compare(InvestmentManager::instance().GetInvestmentLevel(name), level, comparisonType);
}

bool InvestmentLevelPrerequisite::Force(bool pass) {
    const auto forced = ValidatableUtil::GetForcingValue(pass, level, comparisonType);
    // Without a forcing value the level stays untouched and the caller is told false.
    if (forced)
        ForceLevel(name, *forced);
    return forced.has_value();
}

StringMap<std::string> InvestmentLevelPrerequisite::GetLocalizationReplacements() const {
    return {{"investment", LocalizationManager::instance().GetPrefixedText("InvestmentName_", name)},
            {"level", FormatCount(level)}};
}

bool InvestmentActivePrerequisite::Check() const {
    return Require("name", name) && IsActive(name);
}

bool InvestmentActivePrerequisite::Force(bool pass) {
    ForceLevel(name, pass ? 1 : 0);
    return true;
}

bool InvestmentAutomationPrerequisite::Check() const {
    return Require("name", name) && IsActive(name) &&
           InvestmentManager::instance().IsAutomationUnlocked(name) == automated;
}

bool InvestmentTypeAutomationPrerequisite::Check() const {
    const InvestmentManager& investments = InvestmentManager::instance();
    const auto matches = [&](const std::shared_ptr<InvestmentConfig>& investment) {
        return investment->type == type &&
               (type != InvestmentType::Generator || investment->GetResource() == ResourceName::POINTS) &&
               investments.IsAutomationUnlocked(investment->name) == automated;
    };
    // An empty list fails, even with automated false. One match is enough: if two of three
    // investments of the type are automated, the condition passes for automated true and for
    // automated false.
    return Require("type", type != InvestmentType::None) &&
           std::ranges::any_of(investments.enabledInvestmentConfigs(), matches);
}
