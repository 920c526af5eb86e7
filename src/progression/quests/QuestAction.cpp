/*
 * Defines the actions that a quest can ask for, each a small type that hands fixed strings to the
 * shared base and adds no behaviour. The base joins prefix, subject and suffix into the name of
 * the statistic to watch, while the statistic type decides which progress counts. The concrete
 * types are visible in this file alone, so other code works with them through BaseQuestAction.
 */
#include "progression/quests/QuestAction.h"

#include "engine/reflect/Describe.h"
#include "progression/statistics/StatisticName.h"
#include "progression/statistics/StatisticType.h"

using namespace StatisticName;
using StatisticType::CONTEXT;
using StatisticType::PRESTIGE;

DESCRIBE(BaseQuestAction, Object);

BaseQuestAction::BaseQuestAction(std::string actionName, std::string statisticType, std::string prefix,
                                 std::string suffix)
    : m_actionName(std::move(actionName)), m_statisticType(std::move(statisticType)), m_prefix(std::move(prefix)),
      m_suffix(std::move(suffix)) {}

// For the Earn action a subject "Wood" gives RESOURCE_PREFIX, "Wood" and RESOURCE_EARNED_SUFFIX
// joined in that order. An empty subject is returned as it is, so that a bare prefix never passes
// for a statistic.
std::string BaseQuestAction::GetStatisticName(const std::string& subject) const {
    return subject.empty() ? subject : m_prefix + subject + m_suffix;
}

struct InvestmentQuestBuyAction : BaseQuestAction {
    InvestmentQuestBuyAction() : BaseQuestAction("Buy", PRESTIGE, INVESTMENT_PURCHASE_PREFIX) {}
};
DESCRIBE(InvestmentQuestBuyAction, BaseQuestAction);

struct InvestmentQuestRankAction : BaseQuestAction {
    InvestmentQuestRankAction() : BaseQuestAction("Rank", PRESTIGE, INVESTMENT_RANK_PREFIX) {}
};
DESCRIBE(InvestmentQuestRankAction, BaseQuestAction);

struct InvestmentQuestAutomateAction : BaseQuestAction {
    InvestmentQuestAutomateAction() : BaseQuestAction("Automate", PRESTIGE, INVESTMENT_AUTOMATE_PREFIX) {}
};
DESCRIBE(InvestmentQuestAutomateAction, BaseQuestAction);

// Unlike the other investment actions this one counts in the quest's own context, so what was
// collected before the quest appeared does not help.
struct InvestmentQuestCollectAction : BaseQuestAction {
    InvestmentQuestCollectAction() : BaseQuestAction("Collect", CONTEXT, INVESTMENT_COLLECT_PREFIX) {}
};
DESCRIBE(InvestmentQuestCollectAction, BaseQuestAction);

// The resource actions share one prefix and differ by suffix. The name "Buy" is used for
// investments too, but the localization key also holds the class name, so the two instruction
// texts stay apart.
struct ResourceQuestBuyAction : BaseQuestAction {
    ResourceQuestBuyAction() : BaseQuestAction("Buy", CONTEXT, RESOURCE_PREFIX, RESOURCE_BOUGHT_SUFFIX) {}
};
DESCRIBE(ResourceQuestBuyAction, BaseQuestAction);

struct ResourceQuestEarnAction : BaseQuestAction {
    ResourceQuestEarnAction() : BaseQuestAction("Earn", CONTEXT, RESOURCE_PREFIX, RESOURCE_EARNED_SUFFIX) {}
};
DESCRIBE(ResourceQuestEarnAction, BaseQuestAction);

struct ResourceQuestSpendAction : BaseQuestAction {
    ResourceQuestSpendAction() : BaseQuestAction("Spend", CONTEXT, RESOURCE_PREFIX, RESOURCE_SPENT_SUFFIX) {}
};
DESCRIBE(ResourceQuestSpendAction, BaseQuestAction);

struct WorkerQuestUpgradeAction : BaseQuestAction {
    WorkerQuestUpgradeAction() : BaseQuestAction("Upgrade", CONTEXT, WORKER_UPGRADE_PREFIX) {}
};
DESCRIBE(WorkerQuestUpgradeAction, BaseQuestAction);
