/*
 * Turns live game state into modifier values: an investment's level, a resource's amount or a
 * count of trophies. Each constructor keeps the name to look up and the bonus per unit, and starts
 * the value at 0. `CalculateModValue` then asks the matching manager and stores the product
 * through `SetModValue`.
 */
#include "production/boosts/DynamicModifiers.h"

#include "framework/util/ConvertUtil.h"
#include "production/investments/InvestmentManager.h"
#include "progression/trophies/TrophyManager.h"
#include "state/resources/ResourceManager.h"

BonusByInvestmentLevelModifier::BonusByInvestmentLevelModifier(std::string id, std::string investmentName,
                                                               float perChunkBonus, int chunkSize)
    : TraitModifier(std::move(id), 0, true), m_investmentName(std::move(investmentName)),
      m_perChunkBonus(perChunkBonus), m_chunkSize(chunkSize) {}

void BonusByInvestmentLevelModifier::CalculateModValue() {
    const int level = InvestmentManager::instance().GetInvestmentLevel(m_investmentName);
    // Integer division drops an unfinished chunk: level 27 with chunks of 10 counts as 2, and at
    // 0.05 each gives about 0.1. A chunk size of 0 means no bonus and must not reach the division.
    const int chunks = m_chunkSize == 0 ? 0 : level / m_chunkSize;
    SetModValue(static_cast<float>(chunks) * m_perChunkBonus);
}

BonusByResourceAmountModifier::BonusByResourceAmountModifier(std::string id, std::string resourceName,
                                                             float perResourceBonus)
    : TraitModifier(std::move(id), 0, true), m_resourceName(std::move(resourceName)),
      m_perResourceBonus(perResourceBonus) {}

void BonusByResourceAmountModifier::CalculateModValue() {
    const double amount = ResourceManager::instance().GetResourceAmount(m_resourceName);
    // The amount is narrowed to single precision before it is multiplied.
    SetModValue(ConvertUtil::ToSingle(amount) * m_perResourceBonus);
}

BonusByTrophyCountModifier::BonusByTrophyCountModifier(std::string id, std::string trophyType, float perTrophyBonus)
    : TraitModifier(std::move(id), 0, true), m_trophyType(std::move(trophyType)), m_perTrophyBonus(perTrophyBonus) {}

void BonusByTrophyCountModifier::CalculateModValue() {
    const int count = TrophyManager::instance().GetAchievedTrophyCount(m_trophyType);
    SetModValue(static_cast<float>(count) * m_perTrophyBonus);
}
