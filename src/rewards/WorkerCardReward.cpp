/*
 * Adds cards of one named worker through `WorkerManager` and describes them for display. The
 * reward holds just the name, the count and display settings; rarity, limits and current totals
 * are read from the manager at each call. Answers such as `IsNew` and `IsWithinLimit` can
 * therefore change once `Grant` has run. Merging goes by a key of class and worker, and produces a
 * new reward.
 */
#include "rewards/WorkerCardReward.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/ColorUtil.h"
#include "framework/util/StringUtil.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/RewardAmounts.h"
#include "rewards/RewardHelper.h"

DESCRIBE(WorkerCardReward, BaseReward, workerName, count, displayAmountForSingleCard, gameMode);

bool WorkerCardReward::Grant(const Application& application, Outcome&) const {
    // Both fields are checked before the manager is touched, so a refused grant changes nothing.
    if (!Require("workerName", !workerName.empty()) || !Require("count", count > 0))
        return false;
    WorkerManager::instance().ModifyWorkerCards(workerName, RewardAmounts::Product(application.count, count));
    return true;
}

int WorkerCardReward::CompareTo(const IReward& other) const {
    const auto* cards = other.As<IWorkerCardReward>();
    // Answers a tie for other kinds of reward and for cards without a named worker, which have no
    // config to compare.
    if (!cards || cards->GetWorkerName().empty())
        return 0;
    const auto own = WorkerManager::instance().GetWorkerConfig(workerName);
    const auto others = WorkerManager::instance().GetWorkerConfig(cards->GetWorkerName());
    // Rarities are compared only when both workers are known; otherwise what counts is whether
    // each has a config, and two unknown workers tie.
    return own && others ? RewardAmounts::Compare(own->rarity, others->rarity)
                         : RewardAmounts::Compare(!!own, !!others);
}

Sprite WorkerCardReward::GetIcon() const {
    return SpriteManager::instance().LoadWorkerIcon(workerName, gameMode);
}

RewardRarity WorkerCardReward::GetRarity() const {
    // The cast keeps the number, so the two enums must give the same value to the same rarity.
    return static_cast<RewardRarity>(GetWorkerRarity());
}

WorkerRarity WorkerCardReward::GetWorkerRarity() const {
    return WorkerManager::instance().GetWorkerRarity(workerName);
}

bool WorkerCardReward::IsNew() const {
    // Takes this reward's cards off the total, in 64 bits so that the subtraction cannot overflow.
    // For a count of 5, a total of 6 leaves 1 and is new; 7 leaves 2 and is not.
    return int64_t{GetCurrentCount()} - count < 2;
}

std::string WorkerCardReward::LocalizeAmount(int applicationCount) const {
    const int total = RewardAmounts::Product(applicationCount, count);
    // A count of 3 applied twice reads "x6". A total of 1 gives "x1", or nothing when
    // `displayAmountForSingleCard` is off.
    return total > 1 || displayAmountForSingleCard ? "x" + StringUtil::FormatInt(total) : "";
}

std::string WorkerCardReward::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText("WorkerName_", workerName);
}

std::string WorkerCardReward::LocalizeType() const {
    Replacements replacements;
    // For an unknown worker the replacements stay empty, and the text is still looked up.
    if (const auto worker = WorkerManager::instance().GetWorkerConfig(workerName))
        replacements = {{"color", ColorUtil::ColorToHex(worker->GetRarityColor())},
                        {"rarity", worker->LocalizeRarity()}};
    return LocalizationManager::instance().GetPrefixedText("RewardType_", className(), replacements);
}

std::string WorkerCardReward::LocalizeInfo() const {
    const std::string investment = WorkerManager::instance().GetAssignedInvestmentName(workerName);
    // A worker without an assigned investment has no info text.
    if (investment.empty())
        return {};
    LocalizationManager& texts = LocalizationManager::instance();
    return texts.GetPrefixedText("RewardInfo_", className(),
                                 {{"investment", texts.GetPrefixedText("InvestmentName_", investment)}});
}

std::string WorkerCardReward::LocalizeRarity() const {
    const auto worker = WorkerManager::instance().GetWorkerConfig(workerName);
    return worker ? worker->LocalizeRarity(true) : "";
}

StringMap<std::string> WorkerCardReward::GetLocalizationReplacements(int applicationCount) const {
    return {{"worker", LocalizeName()}, {"count", LocalizeAmount(applicationCount)}};
}

std::string WorkerCardReward::Summarize() const {
    return fmt::format("+{} {}", count, workerName);
}

std::string WorkerCardReward::GetCombinableKey() const {
    return className() + "_" + workerName;
}

std::shared_ptr<IReward> WorkerCardReward::TryCombine(const IReward& other) const {
    // The name is compared as well as the class, so cards of different workers are not merged.
    return Combine<WorkerCardReward>(
        other, [&](const WorkerCardReward& second) { return second.workerName == workerName; },
        [](WorkerCardReward& sum, const WorkerCardReward& second) {
            sum.count = RewardAmounts::Sum(sum.count, second.count);
        });
}

std::string WorkerCardReward::GetIdentifier() const {
    // Unlike the combinable key, this includes the count, so 2 and 3 cards of one worker differ.
    return fmt::format("{}_{}_{}", className(), workerName, count);
}

int WorkerCardReward::GetLimit() const {
    // Without a name, limit and count are both 0, and since 0 is not below 0 the reward is not
    // within its limit.
    return workerName.empty() ? 0 : WorkerManager::instance().GetMaxCumulativeCards();
}

int WorkerCardReward::GetCurrentCount() const {
    return workerName.empty() ? 0 : WorkerManager::instance().GetCumulativeWorkerCards(workerName);
}

bool WorkerCardReward::IsWithinLimit(int) const {
    return GetCurrentCount() < GetLimit();
}
