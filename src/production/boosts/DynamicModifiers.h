#pragma once

#include "production/boosts/TraitModifier.h"

/// A bonus for every full `chunkSize` levels of an investment.
class BonusByInvestmentLevelModifier : public TraitModifier {
public:
    BonusByInvestmentLevelModifier(std::string id, std::string investmentName, float perChunkBonus, int chunkSize);

private:
    void CalculateModValue() override;

    std::string m_investmentName;
    float m_perChunkBonus;
    int m_chunkSize;
};

/// A bonus for every unit of a resource that the player holds.
class BonusByResourceAmountModifier : public TraitModifier {
public:
    BonusByResourceAmountModifier(std::string id, std::string resourceName, float perResourceBonus);

private:
    void CalculateModValue() override;

    std::string m_resourceName;
    float m_perResourceBonus;
};

/// A bonus for every achieved trophy of a type.
class BonusByTrophyCountModifier : public TraitModifier {
public:
    BonusByTrophyCountModifier(std::string id, std::string trophyType, float perTrophyBonus);

private:
    void CalculateModValue() override;

    std::string m_trophyType;
    float m_perTrophyBonus;
};
