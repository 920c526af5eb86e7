#pragma once

#include "gameboard/locators/BaseInvestmentLocator.h"
#include "production/investments/InvestmentStates.h"

/// A plot, for a generator or a decorative building. It runs the generator's cycle: produce, wait until sent, and wait
/// for the drones to come home.
class GeneratorLocator : public BaseInvestmentLocator {
public:
    bool CanTriggerDrones() const override;
    InvestmentGeneratorState GetState() const;

private:
    void Step() override;
    void TriggerDrones() override;
    Node* GetDroneParent() const override;
    void SetState(InvestmentGeneratorState state);
    bool AreAllDronesIdle() const;
};

class CollectorLocator : public BaseInvestmentLocator {
public:
    bool CanTriggerDrones() const override { return IsFirstDroneIdle(); }

private:
    Node* GetDroneParent() const override;
};

class SellerLocator : public BaseInvestmentLocator {
public:
    bool CanTriggerDrones() const override { return IsFirstDroneIdle(); }

private:
    Node* GetDroneParent() const override;
};
