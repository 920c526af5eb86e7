/*
 * Runs the generator's cycle and tells which node the drones of each kind of locator hang under.
 * The investment manager keeps the cycle's state under the investment's name, so the locator reads
 * it afresh at each step and writes changes back. Generator drones belong to the building's
 * scenery, those of collectors and sellers to the gameboard.
 */
#include "gameboard/locators/InvestmentLocators.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/Gameboard.h"
#include "gameboard/drones/BaseInvestmentDrone.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "production/investments/InvestmentManager.h"

DESCRIBE(GeneratorLocator, BaseInvestmentLocator);
DESCRIBE(CollectorLocator, BaseInvestmentLocator);
DESCRIBE(SellerLocator, BaseInvestmentLocator);

using enum InvestmentGeneratorState;

InvestmentGeneratorState GeneratorLocator::GetState() const {
    return investmentConfig ? InvestmentManager::instance().GetInvestmentGeneratorState(investmentConfig->name) : Off;
}

void GeneratorLocator::SetState(InvestmentGeneratorState state) {
    InvestmentManager::instance().SetInvestmentGeneratorState(investmentConfig->name, state);
}

void GeneratorLocator::Step() {
    switch (GetState()) {
    case Off:
    case Generating:
        // With 2 left the state becomes Generating, with 0 or less Ready, so an Off generator
        // whose time is up skips Generating.
        SetState(investmentConfig->GetTimeLeft() <= 0 ? Ready : Generating);
        break;
    case Ready:
        // Without automation it stays Ready until TryTriggerDrones is called from elsewhere, as by
        // the scenery's SendDrones.
        if (IsAutomated())
            TryTriggerDrones();
        break;
    case DronesTriggered:
        if (AreAllDronesIdle())
            SetState(Generating);
        break;
    }
}

bool GeneratorLocator::CanTriggerDrones() const {
    return GetState() == Ready && AreAllDronesIdle();
}

void GeneratorLocator::TriggerDrones() {
    BaseInvestmentLocator::TriggerDrones();
    SetState(DronesTriggered);
    // Progress returns to 0 when the drones leave, not when they come home.
    InvestmentManager::instance().SetInvestmentProgress(investmentConfig->name, 0);
}

bool GeneratorLocator::AreAllDronesIdle() const {
    // `all_of` is true for an empty list, so a generator without drones is ruled out first.
    return !drones.empty() && std::ranges::all_of(drones, [](const auto& drone) { return drone->IsIdle(); });
}

Node* GeneratorLocator::GetDroneParent() const {
    return investmentScenery ? investmentScenery->droneLocatorContainer.get() : nullptr;
}

Node* CollectorLocator::GetDroneParent() const {
    return gameboard ? gameboard->collectorDroneLocatorContainer.get() : nullptr;
}

Node* SellerLocator::GetDroneParent() const {
    return gameboard ? gameboard->sellerDroneLocatorContainer.get() : nullptr;
}
