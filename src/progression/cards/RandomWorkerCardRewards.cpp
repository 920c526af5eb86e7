/*
 * Grants worker cards where the number, the worker or both are left to chance. A Grant validates
 * its fields, draws a worker if only a rarity is given, settles the count and ends in GrantCards,
 * which adds the cards and records them in the outcome. That record is what SummarizeGrant later
 * reads to tell how many cards were really drawn. Rewards of the same class and the same worker or
 * rarity can be merged by adding their counts or ranges.
 */
#include "progression/cards/RandomWorkerCardRewards.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/core/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scene.h"
#include "framework/util/ColorUtil.h"
#include "framework/util/StringUtil.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/RewardAmounts.h"
#include "state/TypedLookup.h"

DESCRIBE(WorkerCardRangeReward, BaseIndeterminateReward, workerName, min, max, locAmountKey, gameMode);
DESCRIBE(WorkerRarityCardReward, BaseIndeterminateReward, rarity, count, amountDisplayPrefix, iconKeyOverride);
DESCRIBE(WorkerRarityRangeCardReward, BaseIndeterminateReward, rarity, min, max, locAmountKey);

using RewardAmounts::Product;
using RewardAmounts::Sum;

int BaseRandomWorkerCardReward::DrawCount(int applicationCount) const {
    // The range is scaled first and drawn from once, not once for each application. Three
    // applications of 2 to 5 cards give one draw between 6 and 15.
    return static_cast<int>(
        RewardAmounts::Draw(Product(applicationCount, MinAmount()), Product(applicationCount, MaxAmount())));
}

std::string BaseRandomWorkerCardReward::LocalizeRange(const std::string& key, int applicationCount) const {
    // Both ends are scaled by the application count as in DrawCount, so the text shows the range
    // that the draw uses. The last argument is a text of the lower end with a plus, such as 6+.
    const std::string least = StringUtil::FormatInt(Product(applicationCount, MinAmount()));
    return RewardAmounts::LocalizeRange(key, least, StringUtil::FormatInt(Product(applicationCount, MaxAmount())),
                                        least + "+");
}

bool BaseRandomWorkerCardReward::GrantCards(const std::string& workerName, int count, Outcome& outcome) {
    // The cards are added here. The WorkerCardReward below just tells the outcome what was given,
    // so applying it as well would give the cards twice.
    WorkerManager::instance().ModifyWorkerCards(workerName, count);
    return Report(outcome, Rewards{std::make_shared<WorkerCardReward>(workerName, count)});
}

// The drawn count is not kept in the reward, so it is added up from the cards recorded in the
// grant's outcome. Without any the sum is 0.
int BaseRandomWorkerCardReward::cardsGranted(const RewardGrant& grant) {
    int drawn = 0;
    for (const auto& cards : AllOfType<WorkerCardReward>(grant.OutcomeRewards()))
        drawn = Sum(drawn, cards->count);
    return drawn;
}

std::string BaseRandomWorkerCardReward::SummarizeCards(int count, const std::string& subject) {
    return fmt::format("+{} {}", count, subject);
}

bool WorkerCardRangeReward::Grant(const Application& application, Outcome& outcome) const {
    // The && order keeps the draw and the grant from running until the name and the range are
    // valid.
    return Require("workerName", !workerName.empty()) && RequireRange() &&
           GrantCards(workerName, DrawCount(application.count), outcome);
}

Sprite WorkerCardRangeReward::GetIcon() const {
    // The game mode affects the choice of icon here and has no part in the grant.
    return SpriteManager::instance().LoadWorkerIcon(workerName, gameMode);
}

std::string WorkerCardRangeReward::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText("WorkerName_", workerName);
}

StringMap<std::string> WorkerCardRangeReward::GetLocalizationReplacements(int applicationCount) const {
    return {{"worker", LocalizeName()}, {"cardRange", LocalizeAmount(applicationCount)}};
}

std::string WorkerCardRangeReward::Summarize() const {
    // Nothing is drawn yet, so the count is given as 0; SummarizeGrant has the real one.
    return SummarizeCards(0, workerName);
}

std::string WorkerCardRangeReward::SummarizeGrant(const RewardGrant& grant) const {
    return SummarizeCards(cardsGranted(grant), workerName);
}

std::string WorkerCardRangeReward::GetCombinableKey() const {
    // The worker's name is in the key, so cards of different workers do not share one.
    return className() + "_" + workerName;
}

std::shared_ptr<IReward> WorkerCardRangeReward::TryCombine(const IReward& other) const {
    return Combine<WorkerCardRangeReward>(
        other, [&](const WorkerCardRangeReward& second) { return second.workerName == workerName; },
        [](WorkerCardRangeReward& sum, const WorkerCardRangeReward& second) {
            // Adding both ends keeps the possible totals: 1 to 3 merged with 2 to 4 becomes 3 to
            // 7. The merged reward draws once over that range, so the odds within it can differ
            // from those of two separate draws.
            sum.min = Sum(sum.min, second.min);
            sum.max = Sum(sum.max, second.max);
        });
}

WorkerRarity WorkerCardRangeReward::GetWorkerRarity() const {
    return WorkerManager::instance().GetWorkerRarity(workerName);
}

int BaseWorkerRarityCardReward::CompareTo(const IReward& other) const {
    // The cast is to the shared base, so a fixed-count reward and a range reward can be compared
    // with each other by rarity. Any other reward counts as equal.
    const auto* cards = other.As<BaseWorkerRarityCardReward>();
    return cards ? RewardAmounts::Compare(rarity, cards->rarity) : 0;
}

Sprite BaseWorkerRarityCardReward::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite("WorkerRarityIcon_", EnumName(rarity));
}

std::string BaseWorkerRarityCardReward::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText("WorkerRarity_", EnumName(rarity));
}

std::string BaseWorkerRarityCardReward::LocalizeRarity() const {
    // Wraps the rarity's name in a color tag for rich text, where LocalizeName gives the bare
    // name.
    return fmt::format("<color=#{}>{}</color>", ColorUtil::ColorToHex(WorkerManager::instance().GetRarityColor(rarity)),
                       LocalizeName());
}

std::string BaseWorkerRarityCardReward::GetCombinableKey() const {
    // The class name keeps fixed-count and range rewards of one rarity apart, which TryCombine
    // needs since it merges just its own class.
    return fmt::format("{}_{}", className(), rarity);
}

// Picks one worker of the rarity at random. Both rarity rewards call it once in a grant, so all
// cards of that grant go to the same worker, however many applications there are.
std::optional<std::string> BaseWorkerRarityCardReward::DrawWorker() const {
    const WorkerConfigs workers = WorkerManager::instance().GetWorkerConfigsByRarity(rarity);
    // An empty list must be caught before indexing. It is logged, and the empty result makes the
    // Grant return false with no cards given.
    if (!workers.empty())
        return workers[Service<Random>().Range(0, static_cast<int>(workers.size()))]->name;
    Log::Warning("Failed to apply reward {}; workerConfigs is not set for rarity {}", className(), rarity);
    return std::nullopt;
}

bool WorkerRarityCardReward::Grant(const Application& application, Outcome& outcome) const {
    // The worker is drawn only after the count is found valid, so a refused reward uses up no
    // random number. An invalid count and a rarity without workers both end as an empty optional.
    const auto worker = Require("count", count > 0) ? DrawWorker() : std::nullopt;
    // With a count of 5 and 2 applications, the drawn worker gets 10 cards.
    return worker && GrantCards(*worker, Product(application.count, count), outcome);
}

Sprite WorkerRarityCardReward::GetIcon() const {
    // An override names a complete sprite; without one the icon follows from the rarity.
    return iconKeyOverride.empty() ? BaseWorkerRarityCardReward::GetIcon()
                                   : SpriteManager::instance().LoadSprite(iconKeyOverride);
}

std::string WorkerRarityCardReward::LocalizeAmount(int applicationCount) const {
    // The prefix is put in front as it is, so any space or sign has to be part of it.
    return amountDisplayPrefix + StringUtil::FormatInt(Product(applicationCount, count));
}

StringMap<std::string> WorkerRarityCardReward::GetLocalizationReplacements(int applicationCount) const {
    return {{"rarity", LocalizeName()}, {"count", LocalizeAmount(applicationCount)}};
}

std::string WorkerRarityCardReward::Summarize() const {
    return fmt::format("+{} {}", count, rarity);
}

std::shared_ptr<IReward> WorkerRarityCardReward::TryCombine(const IReward& other) const {
    return Combine<WorkerRarityCardReward>(
        other, [&](const WorkerRarityCardReward& second) { return second.rarity == rarity; },
        [](WorkerRarityCardReward& sum, const WorkerRarityCardReward& second) {
            // The merged reward draws one worker for the whole sum, where two separate grants
            // could pick two.
            sum.count = Sum(sum.count, second.count);
        });
}

std::string WorkerRarityCardReward::GetIdentifier() const {
    // The count is part of the identifier but not of the combinable key: rewards of 5 and of 10
    // cards of one rarity are told apart, yet they can still be merged.
    return fmt::format("{}_{}_{}", className(), rarity, count);
}

bool WorkerRarityRangeCardReward::Grant(const Application& application, Outcome& outcome) const {
    // The range is checked before a worker is drawn, and the worker before the count, so a failure
    // at either step changes no cards.
    const auto worker = RequireRange() ? DrawWorker() : std::nullopt;
    return worker && GrantCards(*worker, DrawCount(application.count), outcome);
}

StringMap<std::string> WorkerRarityRangeCardReward::GetLocalizationReplacements(int applicationCount) const {
    return {{"rarity", LocalizeName()}, {"cardRange", LocalizeAmount(applicationCount)}};
}

std::string WorkerRarityRangeCardReward::Summarize() const {
    // As with a named worker, the count is 0 until a grant has drawn it, and the rarity takes the
    // place of the name.
    return SummarizeCards(0, fmt::format("{}", rarity));
}

std::string WorkerRarityRangeCardReward::SummarizeGrant(const RewardGrant& grant) const {
    // The summary names the rarity even though the outcome knows the worker drawn.
    return SummarizeCards(cardsGranted(grant), fmt::format("{}", rarity));
}

std::shared_ptr<IReward> WorkerRarityRangeCardReward::TryCombine(const IReward& other) const {
    return Combine<WorkerRarityRangeCardReward>(
        other, [&](const WorkerRarityRangeCardReward& second) { return second.rarity == rarity; },
        [](WorkerRarityRangeCardReward& sum, const WorkerRarityRangeCardReward& second) {
            // The ends are added separately, so a minimum not above the maximum in both rewards
            // stays so in the sum.
            sum.min = Sum(sum.min, second.min);
            sum.max = Sum(sum.max, second.max);
        });
}
