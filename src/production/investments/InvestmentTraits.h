#pragma once

#include "production/boosts/Trait.h"
#include "production/investments/InvestmentConfig.h"

/// A trait of one investment, which follows its level, its workers and its crafting count.
class BaseInvestmentTrait : public Trait {
public:
    void Initialize() override;
    /// Call it after raising this trait's crafting count.
    void OnRecipeCrart(const std::string& investmentName);

    const InvestmentConfig& investmentConfig() const { return *m_investmentConfig; }

protected:
    BaseInvestmentTrait(std::string name, std::shared_ptr<InvestmentConfig> investmentConfig);

    /// Sets the base and the rank's modifiers.
    virtual void UpdateForLevel() = 0;
    virtual void UpdateWorkerMultipliers() {}

    int level() const;
    /// Null below the first rank.
    const InvestmentRankConfig* currentRank() const;

    // Each adds the trait's own modifier of that id, or changes its value.
    void SetMultiplier(const std::string& id, double value);
    void SetAdditive(const std::string& id, double value);

private:
    void UpdateCraftMultipliers();
    bool TrySetValue(const Modifiers& modifiers, const std::string& id, double value);

    std::shared_ptr<InvestmentConfig> m_investmentConfig;
};

/// Speed and capacity: they grow with the level, with every rank reached and with the investment's workers.
class BaseInvestmentOutputTrait : public BaseInvestmentTrait {
protected:
    using BaseInvestmentTrait::BaseInvestmentTrait;
    using RankField = double InvestmentRankConfig::*;

    void UpdateRankModifiers(std::string_view what, float coefficient, RankField multiplier, RankField additive);

private:
    void UpdateWorkerMultipliers() override;
};

class InvestmentSpeedTrait : public BaseInvestmentOutputTrait {
public:
    explicit InvestmentSpeedTrait(const std::shared_ptr<InvestmentConfig>& investment);

private:
    void UpdateForLevel() override;
};

class InvestmentCapacityTrait : public BaseInvestmentOutputTrait {
public:
    explicit InvestmentCapacityTrait(const std::shared_ptr<InvestmentConfig>& investment);

private:
    void UpdateForLevel() override;
};

class InvestmentDroneCountTrait : public BaseInvestmentTrait {
public:
    explicit InvestmentDroneCountTrait(const std::shared_ptr<InvestmentConfig>& investment);

private:
    void UpdateForLevel() override;
};

class InvestmentDroneMoveTimeTrait : public BaseInvestmentTrait {
public:
    explicit InvestmentDroneMoveTimeTrait(const std::shared_ptr<InvestmentConfig>& investment);

private:
    void UpdateForLevel() override;
};
