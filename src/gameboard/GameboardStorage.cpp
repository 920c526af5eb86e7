/*
 * Answers for the storages by passing each call to the locator of the plot, the collector or the
 * seller; no amounts are kept here. The helpers above the methods hold the null check in one
 * place, so reading a missing locator gives 0, and a change to it is dropped without a warning.
 */
#include "gameboard/Gameboard.h"
#include "gameboard/drones/CollectorDrone.h"
#include "state/resources/ResourceConfig.h"

namespace {

double StorageOf(const BaseInvestmentLocator* locator) {
    return locator ? locator->GetStorage() : 0;
}

void ModifyStorageOf(BaseInvestmentLocator* locator, double delta) {
    if (locator)
        locator->ModifyStorage(delta);
}

std::string ResourceOf(const BaseInvestmentLocator* locator) {
    return locator ? locator->GetResource() : ResourceName::POINTS;
}

} // namespace

double Gameboard::GetGeneratorStorage(int index) const {
    return StorageOf(GetGeneratorLocator(index));
}

void Gameboard::ModifyGeneratorStorage(int index, double delta) {
    ModifyStorageOf(GetGeneratorLocator(index), delta);
}

std::string Gameboard::GetGeneratorResource(int index) const {
    return ResourceOf(GetGeneratorLocator(index));
}

double Gameboard::GetCollectorStorage() const {
    return StorageOf(collectorLocator);
}

void Gameboard::ModifyCollectorStorage(double delta) {
    ModifyStorageOf(collectorLocator, delta);
}

std::string Gameboard::GetCollectorResource() const {
    return ResourceOf(collectorLocator);
}

double Gameboard::GetSellerStorage() const {
    return StorageOf(sellerLocator);
}

void Gameboard::ModifySellerStorage(double delta) {
    ModifyStorageOf(sellerLocator, delta);
}

std::string Gameboard::GetSellerResource() const {
    return ResourceOf(sellerLocator);
}

// False without a collector. One unloading drone is enough, and the search stops there.
bool Gameboard::IsAnyCollectorDroneUnloading() const {
    return collectorLocator && std::ranges::any_of(collectorLocator->drones, [](const BaseInvestmentDrone* drone) {
               // The list holds drones by their base type, and the state belongs to
               // CollectorDrone; a drone of another kind counts as not unloading.
               const auto* collector = dynamic_cast<const CollectorDrone*>(drone);
               return collector && collector->state == InvestmentCollectorState::Unloading;
           });
}

double Gameboard::GetDronesStashAmount(const std::string& investmentName) const {
    // Goes through the map that Populate fills, so an investment that has not been placed yet
    // gives 0.
    const BaseInvestmentLocator* locator = GetInvestmentLocatorByName(investmentName);
    return locator ? locator->GetDronesStashAmount() : 0;
}
