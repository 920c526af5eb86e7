/*
 * Keeps the modifiers of an investment's speed, capacity, drone count and drone move time in step
 * with its level, ranks, workers and crafting count. Initialize computes everything once and then
 * listens for level, automation and worker events, each of which refreshes just the modifiers it
 * affects. Crafting has no event here: the code that raises the count calls OnRecipeCrart itself.
 * Modifiers are found by id, so an update replaces the old value and does not stack on it.
 */
#include "production/investments/InvestmentTraits.h"

#include "production/boosts/TraitUtil.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"

namespace {

// One id can serve a multiplier in one trait and an additive in another, because TrySetValue
// searches just the list it is handed.
constexpr const char* RANK_ID = "Investment_Rank";
constexpr const char* RANK_ADDITIVE_ID = "Investment_Rank_Additive";

} // namespace

// The update methods are virtual and cannot reach a derived class from this constructor, so the
// real values come with Initialize, which has to run after construction.
BaseInvestmentTrait::BaseInvestmentTrait(std::string name, std::shared_ptr<InvestmentConfig> investmentConfig)
    : Trait(std::move(name), 0), m_investmentConfig(std::move(investmentConfig)) {}

void BaseInvestmentTrait::Initialize() {
    // Computing before listening gives the trait its values for the present state without waiting
    // for a first event.
    UpdateForLevel();
    UpdateWorkerMultipliers();
    UpdateCraftMultipliers();

    Listen(InvestmentManager::s_levelChanged, [this](const std::string& investmentName) {
        if (investmentName == investmentConfig().name)
            UpdateForLevel();
    });
    Listen(InvestmentManager::s_automated, [this](const std::string& investmentName) {
        if (investmentName == investmentConfig().name)
            UpdateWorkerMultipliers();
    });
    // The new level in the event is ignored, since the update reads each worker's level from the
    // manager again.
    Listen(WorkerManager::workerLevelUpEvent, [this](const std::string& workerName, int) {
        if (Contains(investmentConfig().workers, workerName))
            UpdateWorkerMultipliers();
    });
}

// Calls about another investment are ignored, so the caller may pass on the name without checking
// it.
void BaseInvestmentTrait::OnRecipeCrart(const std::string& investmentName) {
    if (investmentName == investmentConfig().name)
        UpdateCraftMultipliers();
}

void BaseInvestmentTrait::UpdateCraftMultipliers() {
    // With a count of 0 no crafting modifier is added, and one that exists already keeps its
    // value.
    if (const int count = TraitUtil::GetCraftingMultiplier(name()); count > 0)
        SetMultiplier("Crafting_" + investmentConfig().name, count);
}

int BaseInvestmentTrait::level() const {
    return InvestmentManager::instance().GetInvestmentLevel(investmentConfig().name);
}

const InvestmentRankConfig* BaseInvestmentTrait::currentRank() const {
    return investmentConfig().GetRankConfig(investmentConfig().GetRankForLevel(level()));
}

void BaseInvestmentTrait::SetMultiplier(const std::string& id, double value) {
    if (!TrySetValue(multipliers(), id, value))
        AddMultiplier(std::make_shared<TraitModifier>(id, value));
}

void BaseInvestmentTrait::SetAdditive(const std::string& id, double value) {
    if (!TrySetValue(additives(), id, value))
        AddAdditive(std::make_shared<TraitModifier>(id, value));
}

bool BaseInvestmentTrait::TrySetValue(const Modifiers& modifiers, const std::string& id, double value) {
    const auto found = std::ranges::find(modifiers, id, &TraitModifier::id);
    // False tells the caller that no modifier has this id yet and that it must add one.
    if (found == modifiers.end())
        return false;
    (*found)->SetModValue(value);
    // The value was changed inside the modifier and not through the trait, so the trait has to be
    // told that its result is out of date.
    Invalidate();
    return true;
}

// The multiplier gathers every rank reached, while the additive comes from the current rank alone.
// At level 30 and rank 2, with rank multipliers 2 and 3 and a coefficient of 0.5, the multiplier
// is 30 * (2 * 3) * 0.5 = 90.
void BaseInvestmentOutputTrait::UpdateRankModifiers(std::string_view what, float coefficient, RankField multiplier,
                                                    RankField additive) {
    const InvestmentRankConfig* current = currentRank();
    // Below the first rank this returns early, and rank modifiers set before stay as they were.
    if (!current)
        return Log::WarningOnce("Null InvestmentRankConfig, could not update investment {} trait rank multiplier.",
                                what);

    double product = 1;
    // Ranks count from 1. A rank without a config is skipped and so leaves the product unchanged.
    for (int rank = 1; rank <= investmentConfig().GetRankForLevel(level()); ++rank)
        if (const InvestmentRankConfig* reached = investmentConfig().GetRankConfig(rank))
            product *= reached->*multiplier;
    SetMultiplier(RANK_ID, level() * product * coefficient);
    SetAdditive(RANK_ADDITIVE_ID, current->*additive);
}

void BaseInvestmentOutputTrait::UpdateWorkerMultipliers() {
    WorkerManager& workers = WorkerManager::instance();
    // The worker's name is part of the id, so several workers give separate modifiers and a
    // level-up replaces the worker's own.
    for (const std::string& worker : investmentConfig().workers)
        SetMultiplier("Worker_" + worker, workers.GetInvestmentProductionMultiplier(workers.GetWorkerRarity(worker),
                                                                                    workers.GetWorkerLevel(worker)));
}

InvestmentSpeedTrait::InvestmentSpeedTrait(const std::shared_ptr<InvestmentConfig>& investment)
    : BaseInvestmentOutputTrait(TraitUtil::GetInvestmentSpeedTraitName(investment->name), investment) {}

void InvestmentSpeedTrait::UpdateForLevel() {
    SetBaseValue(investmentConfig().GetSpeed());
    UpdateRankModifiers("speed", investmentConfig().GetSpeedCoefficient(), &InvestmentRankConfig::speedMultiplier,
                        &InvestmentRankConfig::speedAdditive);
}

InvestmentCapacityTrait::InvestmentCapacityTrait(const std::shared_ptr<InvestmentConfig>& investment)
    : BaseInvestmentOutputTrait(TraitUtil::GetInvestmentCapacityTraitName(investment->name), investment) {}

void InvestmentCapacityTrait::UpdateForLevel() {
    SetBaseValue(investmentConfig().GetCapacity());
    UpdateRankModifiers("capacity", investmentConfig().GetCapacityCoefficient(),
                        &InvestmentRankConfig::capacityMultiplier, &InvestmentRankConfig::capacityAdditive);
}

InvestmentDroneCountTrait::InvestmentDroneCountTrait(const std::shared_ptr<InvestmentConfig>& investment)
    : BaseInvestmentTrait(TraitUtil::GetInvestmentDroneCountTraitName(investment->name), investment) {}

void InvestmentDroneCountTrait::UpdateForLevel() {
    SetBaseValue(investmentConfig().GetDroneCount());
    // Only the current rank counts here, so its additive must already hold the whole bonus and not
    // the step from the rank before.
    if (const InvestmentRankConfig* rank = currentRank())
        SetAdditive(RANK_ID, rank->droneCountAdditive);
}

InvestmentDroneMoveTimeTrait::InvestmentDroneMoveTimeTrait(const std::shared_ptr<InvestmentConfig>& investment)
    : BaseInvestmentTrait(TraitUtil::GetInvestmentDroneMoveTimeTraitName(investment->name), investment) {}

void InvestmentDroneMoveTimeTrait::UpdateForLevel() {
    // The base itself depends on the level, unlike in the other traits, whose base is read from
    // the config without it. The rank multiplier is again that of the current rank and not a
    // product.
    SetBaseValue(InvestmentManager::instance().GetDroneMoveTimeForLevel(investmentConfig().name, level()));
    if (const InvestmentRankConfig* rank = currentRank())
        SetMultiplier(RANK_ID, rank->droneMoveTimeMultiplier);
}
