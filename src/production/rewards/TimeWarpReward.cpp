/*
 * Grants the production of a stretch of time, either by letting the idle simulation advance or by
 * paying out the resources alone. Grant multiplies the period by the application count and picks
 * the path by advanceTime. Previews, texts and merging work from the period without changing any
 * state. TimeWarpLoot is the loot form, which builds such a reward when asked.
 */
#include "production/rewards/TimeWarpReward.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "production/idle/IdleManager.h"
#include "rewards/RewardAmounts.h"
#include "rewards/RewardHelper.h"

DESCRIBE(TimeWarpReward, BaseIndeterminateReward, period, advanceTime);
DESCRIBE(TimeWarpLoot, BaseLoot, period, advanceTime);

bool TimeWarpReward::Grant(const Application& application, Outcome& outcome) const {
    // The count is checked along with the period, so neither path is entered with a zero or
    // negative input.
    if (!Require("period", application.count > 0 && period > 0))
        return false;
    const int duration = RewardAmounts::Product(application.count, period);
    if (advanceTime) {
        // ProcessTimeWarp does the work here, and its result is merely reported as the outcome.
        Report(outcome, IdleManager::instance().ProcessTimeWarp(duration, false));
    } else {
        // These rewards are calculated but not yet given, so they have to be applied, and what was
        // applied becomes the outcome.
        const Rewards produced = IdleManager::instance().GetTimeWarpRewards(duration);
        outcome = RewardHelper::ApplyRewards(produced);
    }
    return true;
}

int TimeWarpReward::CompareTo(const IReward& other) const {
    const auto* warp = other.As<TimeWarpReward>();
    // The other period is passed first, which reverses the order that Compare gives. A reward of
    // another kind counts as equal.
    return warp ? RewardAmounts::Compare(warp->period, period) : 0;
}

StringMap<double> TimeWarpReward::GetPotentialResources() const {
    // The preview covers a single application.
    return IdleManager::instance().CalculateTimeWarpResourcesGained(period);
}

Sprite TimeWarpReward::GetIcon() const {
    return SpriteManager::instance().LoadSprite("TimeWarp_icon");
}

std::string TimeWarpReward::LocalizeAmount(int applicationCount) const {
    return LocalizationManager::instance().FormatTime(RewardAmounts::Product(applicationCount, period));
}

std::string TimeWarpReward::LocalizeName() const {
    return LocalizationManager::instance().GetText("TimeWarp");
}

StringMap<std::string> TimeWarpReward::GetLocalizationReplacements(int) const {
    // The duration in the text is that of one application, whatever count is asked for.
    return {{"duration", LocalizeAmount(1)}};
}

std::shared_ptr<IReward> TimeWarpReward::TryCombine(const IReward& other) const {
    return Combine<TimeWarpReward>(
        other, [](const TimeWarpReward&) { return true; },
        [](TimeWarpReward& sum, const TimeWarpReward& second) {
            // Periods add up: 3600 and 1800 seconds merge into one warp of 5400.
            sum.period = RewardAmounts::Sum(sum.period, second.period);
        });
}

std::shared_ptr<IReward> TimeWarpLoot::GetReward() const {
    // Loot whose period was never set yields null, so the caller must be ready for no reward.
    return Require("period", period != UNDEFINED_INT) ? std::make_shared<TimeWarpReward>(period, advanceTime) : nullptr;
}
