/*
 * Works out what an investment's ring shows from the live state of the investment and its drones.
 * A generator goes by its production time, while a collector or seller is first reduced to a trip,
 * which then picks the formulas for the maximum and the value. The value is worked out against the
 * maximum, so the maximum must be known first. Nothing is stored between calls, so separate calls
 * can see different states; ReadRing takes one reading for all three numbers.
 */
#include "gameboard/displays/InvestmentProductionUIHelper.h"

#include "content/text/LocalizationManager.h"
#include "framework/util/StringUtil.h"
#include "gameboard/Gameboard.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/drones/CollectorDrone.h"
#include "gameboard/drones/SellerDrone.h"
#include "production/investments/InvestmentManager.h"
#include "production/investments/InvestmentTraits.h"
#include "ui/core/ViewManager.h"

namespace {

using Generator = InvestmentGeneratorState;
using Collector = InvestmentCollectorState;
using Seller = InvestmentSellerState;

const InvestmentManager& Investments() {
    return InvestmentManager::instance();
}

Generator GeneratorState(const InvestmentConfig& investment) {
    return Investments().GetInvestmentGeneratorState(investment.name);
}

/// What the collector's and the seller's trips have in common.
enum class Trip { AtHome, Outbound, Homebound };

// Whatever isn't a collector is read as a seller, so callers check MakesTrips first. States that
// are not named here count as being at home.
Trip TripOf(const InvestmentConfig& investment) {
    if (investment.type == InvestmentType::Collector) {
        const Collector state = Investments().GetInvestmentCollectorState(investment.name);
        if (state == Collector::CollectFromGenerators || state == Collector::Loading)
            return Trip::Outbound;
        return state == Collector::ReturnToStart || state == Collector::Unloading ? Trip::Homebound : Trip::AtHome;
    }
    const Seller state = Investments().GetInvestmentSellerState(investment.name);
    if (state == Seller::Loading || state == Seller::Exiting)
        return Trip::Outbound;
    return state == Seller::Entering ? Trip::Homebound : Trip::AtHome;
}

bool MakesTrips(const InvestmentConfig& investment) {
    return investment.type == InvestmentType::Collector || investment.type == InvestmentType::Seller;
}

void WarnUnsupported(std::string_view what, const InvestmentConfig& investment) {
    Log::Warning("Cannot get {}; {} is not supported", what, EnumName(investment.type));
}

// The pointer to member picks the locator to ask, so one body serves both drone types. The result
// is null while there is no board or no such locator, and callers have to expect that.
template <class Drone, class Locator>
const Drone* FirstDroneOf(Ref<Locator> Gameboard::* locator) {
    const Gameboard* board = GameboardPanel::GetGameboard();
    return board && board->*locator ? (board->*locator)->template GetDrone<Drone>(0) : nullptr;
}

const CollectorDrone* FirstCollectorDrone() {
    return FirstDroneOf<CollectorDrone>(&Gameboard::collectorLocator);
}

const SellerDrone* FirstSellerDrone() {
    return FirstDroneOf<SellerDrone>(&Gameboard::sellerLocator);
}

/// What this drone and its fellows carry.
double StashOf(const BaseInvestmentDrone* drone) {
    // Null counts as an empty stash, so SellerTripTime can add up both locators without checking
    // for drones.
    return drone ? drone->investmentLocator->GetDronesStashAmount() : 0;
}

/// Loading or unloading takes at least one tick.
float SecondsToMove(double amount, double speed) {
    // The speed must be above zero, which the callers check. Moving 30 at a speed of 60 would take
    // 0.5 seconds and is raised to 1.
    return std::max(1.0f, static_cast<float>(amount / speed));
}

// Estimates the whole way out and not just the rest, since TripValue subtracts the seconds already
// spent from it.
float CollectorOutboundTime(const InvestmentConfig& investment, const CollectorDrone& drone) {
    const double speed = investment.GetCurrentSpeed();
    const double capacity = Investments().GetInvestmentCurrentCapacity(investment.name);
    const Gameboard& board = *drone.investmentLocator->gameboard;
    if (drone.currentPathIndex < 1 || speed <= 0 || capacity <= 0 || board.GetGeneratorCount() == 0)
        return 0;

    // Goes through the plots ahead until their stock fills the capacity, and remembers the last
    // one with goods. With a path index of 1, a capacity of 100 and stocks of 0, 60, 70 and 5, the
    // sum reaches 130 at the third plot, so stops is 3 and the fourth isn't read.
    double stock = 0;
    // Stays at the full count when no plot ahead holds goods, so the trip is then reckoned to the
    // last generator.
    int stops = board.GetGeneratorCount();
    for (int plot = drone.currentPathIndex - 1; plot < board.GetGeneratorCount() && stock < capacity; ++plot) {
        if (const double stored = board.GetGeneratorStorage(plot); stored > 0) {
            stock += stored;
            stops = plot + 1;
        }
    }
    // Goods on board count towards the load, up to the capacity. In the example above, an empty
    // stash, a speed of 50 and a move time of 1.5 give 100 / 50 + 1.5 * 3 = 6.5 seconds.
    return SecondsToMove(std::min(capacity, stock + StashOf(&drone)), speed) +
           Investments().GetDroneMoveTime(investment.name) * static_cast<float>(stops);
}

float CollectorHomeboundTime(const InvestmentConfig& investment, const CollectorDrone& drone) {
    if (drone.returnStartPathIdex < 1)
        return 0;
    const double speed = investment.GetCurrentSpeed();
    // The current stash would shrink during unloading, and the estimate with it, so the load at
    // the start of the return is used.
    const double load = drone.stashAmountOnReturnStart;
    return Investments().GetDroneMoveTime(investment.name) * static_cast<float>(drone.returnStartPathIdex) +
           (load > 0 && speed > 0 ? SecondsToMove(load, speed) : 0);
}

float CollectorTripTime(const InvestmentConfig& investment, Trip trip) {
    const CollectorDrone* drone = FirstCollectorDrone();
    if (!drone)
        return 0;
    return trip == Trip::Outbound ? CollectorOutboundTime(investment, *drone)
                                  : CollectorHomeboundTime(investment, *drone);
}

float SellerTripTime(const InvestmentConfig& investment, Trip trip) {
    const float way = Investments().GetDroneMoveTime(investment.name) / 2;
    if (trip == Trip::Homebound)
        return way;
    const double speed = investment.GetCurrentSpeed();
    const double load = StashOf(FirstSellerDrone());
    // Loading counts when sellers or collectors carry goods. With a move time of 6 and a speed of
    // 20, a seller stash of 40 gives 3 + 2 = 5 seconds; an empty one gives 3 + 1 = 4 while
    // collectors carry something, through the minimum in SecondsToMove.
    const bool loads = speed > 0 && Investments().GetInvestmentCurrentCapacity(investment.name) > 0 &&
                       load + StashOf(FirstCollectorDrone()) > 0;
    return way + (loads ? SecondsToMove(load, speed) : 0);
}

// Adds up the timers of the phases in this direction. A collector without a drone gives 0 and
// doesn't fall through to the seller's timers.
float SecondsUnderWay(const InvestmentConfig& investment, Trip trip) {
    if (investment.type == InvestmentType::Collector) {
        if (const CollectorDrone* drone = FirstCollectorDrone())
            return trip == Trip::Outbound ? drone->travelLoadingTimer + drone->travelCollectingTimer
                                          : drone->travelUnloadingTimer + drone->travelReturningTimer;
    } else if (const SellerDrone* drone = FirstSellerDrone()) {
        return trip == Trip::Outbound ? drone->travelExitingTimer + drone->travelLoadingTimer
                                      : drone->travelEnteringTimer;
    }
    return 0;
}

float CycleTime(double productionTime) {
    // Keeps the maximum above zero even for a production time of 0.
    return std::max(static_cast<float>(productionTime), std::numeric_limits<float>::denorm_min());
}

/// `productionTime` is that of `GetInvestmentProductionTime`, read at this moment.
double GeneratorProgress(const InvestmentConfig& investment, float cycleTime, double productionTime) {
    const Generator state = GeneratorState(investment);
    if (state != Generator::Generating)
        return state == Generator::Ready ? cycleTime : 0;
    const float timeLeft = static_cast<float>(productionTime - Investments().GetInvestmentProgress(investment.name));
    // Equality belongs here, as a cycle of 10 seconds with no progress has 10 left and must give
    // 0. A progress of 4 leaves 6 and gives 4.
    if (timeLeft <= cycleTime)
        return cycleTime - timeLeft;
    // Can happen when the arguments come from different readings, such as a maximum of 5 kept
    // while the production time rose to 10. The ring is then shown full.
    Log::Warning("Failed to calculate current progress for {} type {}; remaining time is greater than max value",
                 investment.name, EnumName(investment.type));
    return cycleTime;
}

float TripMaxValue(const InvestmentConfig& investment, Trip trip) {
    // TripValue returns the maximum itself at home, so the ring is full whatever number stands
    // here.
    if (trip == Trip::AtHome)
        return 1;
    return investment.type == InvestmentType::Collector ? CollectorTripTime(investment, trip)
                                                        : SellerTripTime(investment, trip);
}

double TripValue(const InvestmentConfig& investment, Trip trip, float maxValue) {
    if (trip == Trip::AtHome)
        return maxValue;
    const float seconds = SecondsUnderWay(investment, trip);
    // With a maximum of 6.5 and 2 seconds under way, the way out gives 4.5 and the way back 2. The
    // result isn't limited to the range from 0 to the maximum.
    return trip == Trip::Outbound ? maxValue - seconds : seconds;
}

ProductionInfo GeneratorInfo(const InvestmentConfig& investment, double capacity) {
    const Generator state = GeneratorState(investment);
    // The default info has an empty key, which GetInfoText turns into no text.
    if (state == Generator::Off)
        return {};
    // With automation unlocked no tap is needed, so a ready generator keeps the gathering text.
    const bool waits = state == Generator::Ready && !Investments().IsAutomationUnlocked(investment.name);
    // A capacity of 50 and a trait value of 3 show 150; without the trait the capacity stands
    // alone.
    const InvestmentDroneCountTrait* droneCount = Investments().GetInvestmentDroneCountTrait(investment.name);
    return {waits ? InvestmentProductionUIHelper::READY_KEY : "InvestmentDroneGathering",
            capacity * (droneCount ? droneCount->traitValue() : 1)};
}

} // namespace

namespace InvestmentProductionUIHelper {

bool CanDisplayRadialProgress(const InvestmentConfig& investment) {
    return Investments().IsInvestmentActive(investment.name);
}

// The keys point to literals, so the result stays valid after the call and can be kept for
// comparison.
ProductionInfo GetInfo(const InvestmentConfig& investment) {
    const double capacity = Investments().GetInvestmentCurrentCapacity(investment.name);
    if (investment.type == InvestmentType::Generator)
        return GeneratorInfo(investment, capacity);
    if (MakesTrips(investment))
        return {"InvestmentStorageCapacity", capacity};
    WarnUnsupported("info text", investment);
    return {};
}

std::string GetInfoText(const InvestmentConfig& investment, const ProductionInfo& info) {
    if (info.key.empty())
        return {};
    return LocalizationManager::instance().GetText(info.key,
                                                   {{"investment", Investments().GetLocalizedName(investment.name)},
                                                    {"amount", StringUtil::Abbreviate(info.amount)}});
}

bool IsFillClockWise(const InvestmentConfig& investment) {
    return !MakesTrips(investment) || TripOf(investment) != Trip::Outbound;
}

float GetRadialProgressBarMaxValue(const InvestmentConfig& investment) {
    if (investment.type == InvestmentType::Generator)
        return CycleTime(investment.GetCurrentTime());
    if (!MakesTrips(investment)) {
        WarnUnsupported("max value", investment);
        return 1;
    }
    return TripMaxValue(investment, TripOf(investment));
}

// For a generator, maxValue has to belong to the current production time. The minValue serves only
// as the answer for unsupported types.
double GetRadialProgressBarUpdateValue(const InvestmentConfig& investment, float maxValue, double minValue) {
    if (investment.type == InvestmentType::Generator)
        return GeneratorProgress(investment, maxValue, investment.GetCurrentTime());
    if (!MakesTrips(investment)) {
        WarnUnsupported("progress bar value", investment);
        return minValue;
    }
    return TripValue(investment, TripOf(investment), maxValue);
}

RingReading ReadRing(const InvestmentConfig& investment, double minValue) {
    if (investment.type == InvestmentType::Generator) {
        const double productionTime = investment.GetCurrentTime();
        const float maximum = CycleTime(productionTime);
        return {maximum, GeneratorProgress(investment, maximum, productionTime), true};
    }
    if (!MakesTrips(investment)) {
        const float maximum = GetRadialProgressBarMaxValue(investment);
        return {maximum, GetRadialProgressBarUpdateValue(investment, maximum, minValue), true};
    }
    // Read once and passed on: a drone that turned round between two reads could otherwise pair
    // the outbound maximum with the homebound value or direction.
    const Trip trip = TripOf(investment);
    const float maximum = TripMaxValue(investment, trip);
    return {maximum, TripValue(investment, trip, maximum), trip != Trip::Outbound};
}

ProductionAnimationState GetAnimationStateForRadialProgress(const InvestmentConfig& investment) {
    using enum ProductionAnimationState;
    // Tested first, so an automated investment never shows that it waits for the player, whatever
    // its state.
    if (Investments().IsAutomationUnlocked(investment.name))
        return Normal;
    if (MakesTrips(investment))
        return TripOf(investment) == Trip::AtHome ? WaitsForPlayer : Normal;
    if (investment.type != InvestmentType::Generator) {
        WarnUnsupported("max value", investment);
        return Normal;
    }
    const Generator state = GeneratorState(investment);
    return state == Generator::Ready ? WaitsForPlayer : state == Generator::DronesTriggered ? DronesOut : Normal;
}

} // namespace InvestmentProductionUIHelper
