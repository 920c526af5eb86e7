#pragma once

#include <string>
#include <string_view>

struct InvestmentConfig;

/// The "State" of a ring's animator.
enum class ProductionAnimationState { Normal, WaitsForPlayer, DronesOut };

/// What the text under a ring is made from.
struct ProductionInfo {
    bool operator==(const ProductionInfo&) const = default;

    /// Empty for no text.
    std::string_view key;
    double amount = 0;
};

/// Turns the state of an investment and its drones into what its ring shows. A generator's ring fills with its cycle;
/// the collector's and the seller's empty on the way out and fill on the way back.
namespace InvestmentProductionUIHelper {

/// What a ring shows at one moment.
struct RingReading {
    /// The seconds that the current phase is expected to take.
    float maximum = 1;
    double value = 0;
    bool clockwise = true;
};

/// The info of a generator whose goods wait for a tap.
inline constexpr std::string_view READY_KEY = "InvestmentDroneReady";

bool CanDisplayRadialProgress(const InvestmentConfig& investment);
ProductionInfo GetInfo(const InvestmentConfig& investment);
std::string GetInfoText(const InvestmentConfig& investment, const ProductionInfo& info);
bool IsFillClockWise(const InvestmentConfig& investment);
/// The seconds that the current phase is expected to take.
float GetRadialProgressBarMaxValue(const InvestmentConfig& investment);
double GetRadialProgressBarUpdateValue(const InvestmentConfig& investment, float maxValue, double minValue);
/// The three above at once, each number read once.
RingReading ReadRing(const InvestmentConfig& investment, double minValue);
ProductionAnimationState GetAnimationStateForRadialProgress(const InvestmentConfig& investment);

} // namespace InvestmentProductionUIHelper
