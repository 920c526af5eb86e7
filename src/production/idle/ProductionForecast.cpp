#include "production/idle/ProductionForecast.h"

#include "events/pass/EventPassManager.h"
#include "production/investments/InvestmentManager.h"

namespace {

/// How much of the span the investment works by itself.
double AutomatedSeconds(const std::string& name, float seconds) {
    if (!InvestmentManager::instance().IsAutomationUnlocked(name))
        return 0;
    const std::optional<int> lent = EventPassManager::instance().GetAutomationPerkSecondsRemaining(name);
    return lent ? std::clamp<double>(*lent, 0, seconds) : seconds;
}

double AmountMoved(const InvestmentConfig& investment, float seconds, int segments = 1) {
    const double working = AutomatedSeconds(investment.name, seconds);
    if (working <= 0)
        return 0;
    return working *
           std::max(0.0, CalculateProductionRate(investment.name, segments * GetLegsPerSegment(investment.type)));
}

/// The sum over the collector's stops, each as far from the one before as there are plots between. It passes by
/// generators that are worked by hand and hold nothing.
double CollectionCapacity(const InvestmentConfig& collector, float seconds) {
    const InvestmentManager& investments = InvestmentManager::instance();
    double capacity = 0;
    int segments = 0;
    for (const auto& generator : investments.GetActiveGeneratorConfigsByBoardPosition()) {
        ++segments;
        if (investments.IsAutomationUnlocked(generator->name) || investments.GetInvestmentStorage(generator->name) > 0)
            capacity += AmountMoved(collector, seconds, std::exchange(segments, 0));
    }
    return capacity;
}

void Produce(ProductionForecast& forecast, float seconds) {
    const InvestmentManager& investments = InvestmentManager::instance();
    for (const auto& generator : investments.GetActiveGeneratorConfigsByBoardPosition()) {
        const double made = AmountMoved(*generator, seconds);
        if (investments.InvestmentUsesGlobalStorage(generator->name))
            forecast.globalProduction.push_back({generator.get(), made});
        else
            forecast.generators.push_back({generator.get(), investments.GetInvestmentStorage(generator->name) + made});
    }
}

double Collect(ProductionForecast& forecast, double capacity) {
    double total = 0;
    for (ProductionForecast::Generator& generator : forecast.generators) {
        if (total >= capacity)
            break;
        generator.collected = std::min(generator.stock, capacity - total);
        generator.stock -= generator.collected;
        total += generator.collected;
    }
    return total;
}

} // namespace

ProductionForecast ProductionForecast::For(float seconds) {
    const InvestmentManager& investments = InvestmentManager::instance();
    ProductionForecast forecast;
    Produce(forecast, seconds);

    const auto collector = investments.GetActiveCollectorConfig();
    if (!collector)
        return forecast;
    const double forSale =
        Collect(forecast, CollectionCapacity(*collector, seconds)) + investments.GetInvestmentStorage(collector->name);
    if (const auto seller = investments.GetActiveSellerConfig())
        forecast.sold = std::min(forSale, AmountMoved(*seller, seconds));
    forecast.collectorStock = forSale - forecast.sold;
    return forecast;
}

double CalculateProductionRate(const std::string& investmentName, int legs) {
    const InvestmentManager& investments = InvestmentManager::instance();
    const int drones = investments.GetInvestmentDroneCount(investmentName);
    if (!investments.IsInvestmentUnlocked(investmentName) || drones <= 0)
        return 0;
    const float trip = investments.GetDroneMoveTime(investmentName) * static_cast<float>(legs);
    const double round = investments.GetInvestmentProductionTime(investmentName) + trip;
    return round > 0 ? investments.GetInvestmentCurrentCapacity(investmentName) * drones / round : 0;
}

int GetLegsPerSegment(InvestmentType type) {
    switch (type) {
    case InvestmentType::Generator:
    case InvestmentType::Seller:
        return 1;
    case InvestmentType::Collector:
        return 2;
    default:
        Log::Warning("Cannot get drone move time multiplier; {} is not supported", type);
        return 0;
    }
}
