/*
 * Defines the strings under which statistics are counted and looked up, and declares the functions
 * that take a joined name apart. StatisticManager uses the finished names as keys in a user's
 * statistics, so changing a string here cuts it off from values already held under the old one.
 * Prefixes end with an underscore and suffixes begin with one, and the parsing functions rely on
 * that when asked to leave it out.
 */
#pragma once

#include <string>
#include <string_view>

/// The fixed names of statistics, and the parts from which the others are joined: prefix, subject, suffix.
namespace StatisticName {

// Joined to a prefix it gives the matching total, as in "InvestmentPurchase_" and "All"; the
// finished names below must keep that spelling.
inline const std::string ALL_SUBJECT = "All";
// Names like this one have no known prefix, so GetSubject returns them unchanged.
inline const std::string GAME_TIME = "GameTime";
inline const std::string TOTAL_QUESTS_COMPLETED = "TotalQuestsCompleted";
inline const std::string TOTAL_PRESTIGE_LEVEL = "TotalPrestigeLevel";

inline const std::string INVESTMENT_PURCHASE_PREFIX = "InvestmentPurchase_";
// Begins with the shorter prefix above, so GetPrefix has to test this one first. Otherwise the
// subject of "InvestmentPurchase_Type_X" would come out as "Type_X".
inline const std::string INVESTMENT_PURCHASE_TYPE_PREFIX = "InvestmentPurchase_Type_";
inline const std::string INVESTMENT_PURCHASE_ALL = "InvestmentPurchase_All";
inline const std::string INVESTMENT_RANK_PREFIX = "InvestmentRank_";
inline const std::string INVESTMENT_RANK_TYPE_PREFIX = "InvestmentRank_Type_";
inline const std::string INVESTMENT_RANK_ALL = "InvestmentRank_All";
inline const std::string INVESTMENT_AUTOMATE_PREFIX = "InvestmentAutomate_";
inline const std::string INVESTMENT_AUTOMATE_TYPE_PREFIX = "InvestmentAutomate_Type_";
inline const std::string INVESTMENT_AUTOMATE_ALL = "InvestmentAutomate_All";
inline const std::string INVESTMENT_COLLECT_PREFIX = "InvestmentCollect_";
inline const std::string INVESTMENT_COLLECT_TYPE_PREFIX = "InvestmentCollect_Type_";
inline const std::string INVESTMENT_COLLECT_ALL = "InvestmentCollect_All";

inline const std::string WORKER_UPGRADE_PREFIX = "WorkerUpgrade_";
inline const std::string WORKER_UPGRADE_ALL = "WorkerUpgrade_All";
inline const std::string PRESTIGE_PREFIX = "Prestige_";

inline const std::string RESOURCE_PREFIX = "Resource_";
// GetSuffix looks for these only behind the resource prefix; a new one must be added to its list
// as well.
inline const std::string RESOURCE_BOUGHT_SUFFIX = "_Bought";
inline const std::string RESOURCE_EARNED_SUFFIX = "_Earned";
inline const std::string RESOURCE_SPENT_SUFFIX = "_Spent";
inline const std::string WORKER_CARD_SUBJECT = "WorkerCard";

inline const std::string PLAYED_EVENTS_PREFIX = "PlayedEvents_";
inline const std::string PLAYED_EVENTS_ALL = "PlayedEvents_All";
// Followed by the tier number, counted from 0, as in "TimesAchievedLeaderboardTier_0".
inline const std::string TIMES_ACHIEVED_LEADERBOARD_TIERS_PREFIX = "TimesAchievedLeaderboardTier_";
// The latest position is overwritten each time, while the best ones change only for a lower
// number.
inline const std::string LATEST_EVENT_LEADERBOARD_POSITION = "LatestEventLeaderboardPosition";
inline const std::string BEST_EVENT_LEADERBOARD_POSITION_ALL = "BestEventLeaderboardPosition_All";
inline const std::string BEST_TEMPLATE_LEADERBOARD_POSITION_PREFIX = "BestEventLeaderboardPosition_Template_";
inline const std::string LATEST_SOFTWALL_LEADERBOARD_POSITION = "LatestSoftWallLeaderboardPosition";
inline const std::string BEST_SOFTWALL_LEADERBOARD_POSITION_ALL = "BestSoftWallLeaderboardPosition_All";
// Followed by the name of the active template, so each template keeps its own pull count.
inline const std::string TEMPLATE_MAX_TOTAL_GACHA_BOX_PULLS_PREFIX = "TemplateMaxTotalGachaBoxPulls_Template_";

// Reserved: nothing counts these.
inline const std::string RECIPE_TYPE_SUBJECT = "RecipeType";
inline const std::string TIMES_COMPLETED_ALL_EVENT_TOWNS = "TimesCompletedTowns_All";
inline const std::string TEMPLATE_MAX_COMPLETED_TOWNS = "TemplateMaxCompletedTowns_Template_";
inline const std::string EVENT_TOTAL_CRAFT_AMOUNT_PREFIX = "EventTotalCraftAmount_";

/// Empty when the name has none of the prefixes of investments, workers, prestige and resources.
std::string GetPrefix(std::string_view statisticName, bool includeUnderscore = true);
/// Only the statistics of resources have one.
std::string GetSuffix(std::string_view statisticName, bool includeUnderscore = true);
/// What stands between prefix and suffix.
std::string GetSubject(std::string_view statisticName);

} // namespace StatisticName
