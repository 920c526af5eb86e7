#include "production/idle/ProductionForecast.h"

#include <cmath>

#include "production/investments/AutomationSource.h"
#include "production/investments/InvestmentManager.h"

namespace {

/// The golems' time of the credit under way, if any.
LentAutomationTime* s_lent = nullptr;

/// How much of the span the investment works by itself.
double AutomatedSeconds(const std::string& name, float seconds) {
    if (!InvestmentManager::instance().IsAutomationUnlocked(name))
        return 0;
    const AutomationSource* lender = AutomationSource::Lending();
    if (!lender || !lender->HasAutomationPerk(name))
        return seconds;
    if (s_lent)
        return s_lent->Working(name, seconds);
    return std::clamp<double>(lender->GetRemainingTime(name), 0, seconds);
}

double AmountMoved(const InvestmentConfig& investment, float seconds) {
    const double working = AutomatedSeconds(investment.name, seconds);
    if (working <= 0)
        return 0;
    return working * std::max(0.0, CalculateProductionRate(investment.name, GetLegsPerSegment(investment.type)));
}

/// The ticks that a full load takes to load at one stop, and again to unload at home; its last part takes a whole tick.
/// A load of a whole number of ticks, but for rounding, takes that number.
double TicksPerLoad(const std::string& collector) {
    const double cycle = InvestmentManager::instance().GetInvestmentProductionTime(collector);
    return cycle > 0 ? std::ceil(cycle * (1 - 1e-9)) : 0;
}

/// What an investment's drones carry in a second, each a full load a round of `roundSeconds` besides the walk of so
/// many legs.
double LoadsPerSecond(const std::string& name, int legs, double roundSeconds) {
    const InvestmentManager& investments = InvestmentManager::instance();
    const int drones = investments.GetInvestmentDroneCount(name);
    if (!investments.IsInvestmentUnlocked(name) || drones <= 0)
        return 0;
    const double round = roundSeconds + investments.GetDroneMoveTime(name) * static_cast<float>(legs);
    return round > 0 ? investments.GetInvestmentCurrentCapacity(name) * drones / round : 0;
}

/// What the collector brings home in a second when each trip is full, goes out so many plots and back, and loads at so
/// many stops. Each stop after the first can cost one more tick, for the part of the load that it gives.
double TripRate(const std::string& collector, int segments, int stopsLoaded) {
    const double ticks = 2 * TicksPerLoad(collector) + std::max(0, stopsLoaded - 1);
    return LoadsPerSecond(collector, segments * GetLegsPerSegment(InvestmentType::Collector),
                          ticks * LOAD_TICK_SECONDS);
}

/// The most that the collector brings home in the span. A trip brings one load at most, taken from the stops in board
/// order, and walks out as far as the last stop that it needs and back: the farther the stock, the fewer the trips. A
/// stop is as many plots out as there are generators up to it; the collector passes by generators that are worked by
/// hand and hold nothing.
double CollectionCapacity(const InvestmentConfig& collector, const ProductionForecast& forecast, float seconds) {
    const InvestmentManager& investments = InvestmentManager::instance();
    const double working = AutomatedSeconds(collector.name, seconds);
    double capacity = 0;
    double withinReach = 0;
    int segments = 0;
    int stopsLoaded = 0;
    for (const auto& generator : investments.GetActiveGeneratorConfigsByBoardPosition()) {
        ++segments;
        if (!investments.IsAutomationUnlocked(generator->name) &&
            investments.GetInvestmentStorage(generator->name) <= 0)
            continue;
        const auto stock =
            std::ranges::find(forecast.generators, generator.get(), &ProductionForecast::Generator::config);
        if (stock != forecast.generators.end() && stock->stock > 0) {
            withinReach += stock->stock;
            ++stopsLoaded;
        }
        const double carried = working * std::max(0.0, TripRate(collector.name, segments, stopsLoaded));
        capacity = std::max(capacity, std::min(withinReach, carried));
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

double LentAutomationTime::Working(const std::string& investmentName, double seconds) {
    auto left = m_left.find(investmentName);
    if (left == m_left.end()) {
        const AutomationSource* lender = AutomationSource::Lending();
        const int remaining = lender ? lender->GetRemainingTime(investmentName) : 0;
        Log::Info("Event pass - Automation perk remaining time for {}: {} seconds", investmentName, remaining);
        left = m_left.emplace(investmentName, remaining).first;
    }
    const double working = m_working[investmentName] = std::clamp(left->second, 0.0, seconds);
    Log::Info("Event pass - Adjusted offline duration for {}: {} seconds", investmentName, working);
    return working;
}

void LentAutomationTime::EndChunk() {
    for (const auto& [name, working] : m_working)
        m_left[name] -= working;
    m_working.clear();
}

ProductionForecast ProductionForecast::For(float seconds, LentAutomationTime* lent) {
    const InvestmentManager& investments = InvestmentManager::instance();
    Log::Info("Event pass - Offline duration: {} seconds", seconds);
    ProductionForecast forecast;
    s_lent = lent;
    Produce(forecast, seconds);

    if (const auto collector = investments.GetActiveCollectorConfig()) {
        const double forSale = Collect(forecast, CollectionCapacity(*collector, forecast, seconds)) +
                               investments.GetInvestmentStorage(collector->name);
        if (const auto seller = investments.GetActiveSellerConfig())
            forecast.sold = std::min(forSale, AmountMoved(*seller, seconds));
        forecast.collectorStock = forSale - forecast.sold;
    }
    s_lent = nullptr;
    if (lent)
        lent->EndChunk();
    return forecast;
}

double CalculateProductionRate(const std::string& investmentName, int legs) {
    return LoadsPerSecond(investmentName, legs,
                          InvestmentManager::instance().GetInvestmentProductionTime(investmentName));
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
