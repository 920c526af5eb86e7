#pragma once

#include "state/models/InvestmentType.h"
#include "tutorials/first_time/FTUETutorialStep.h"

class FTUETutorialInvestmentStepConfig : public FTUETutorialStepConfig {
public:
    /// The name of an `InvestmentType`.
    std::string investmentType;
    std::string investmentName;
    /// The step ends with a stock above this.
    int productionRequirement = 0;
    /// The later messages wait for the purchase.
    int narratorStepsPrePurchase = 0;
    std::string narratorPrePurchaseTrackingStep;
    std::string onPurchaseTrackingStep;
};

/// Has the player buy a building and set it to work.
class FTUETutorialInvestmentStep : public FTUETutorialStep {
public:
    Routine Initialize() override;
    const std::string* GetPhaseTrackingStep(int narratorStep) const override;
    const std::string& investmentName() const { return investmentConfig().investmentName; }

protected:
    void OnCreate() override;
    virtual void OnInvestmentPurchased(const std::string& purchasedName);
    bool CanShowNarratorStep(int step) const override;
    Node* GetNavPointerTarget() const override;

private:
    const FTUETutorialInvestmentStepConfig& investmentConfig() const {
        return ConfigAs<FTUETutorialInvestmentStepConfig>();
    }
    void OnInvestmentStorageModified(const std::string& changedName, double delta);
    void OnInvestmentStateModified(const std::string& changedName);

    InvestmentType m_investmentType = InvestmentType::None;
    bool m_hasPurchasedInvestment = false;
    bool m_isDroneIdle = false;
};

/// Also ends when the seller comes back from a sale.
class FTUETutorialSellerStep : public FTUETutorialInvestmentStep {
public:
    Routine Initialize() override;

private:
    void OnInvestmentPurchased(const std::string& purchasedName) override;
    void WatchDrones();
};
