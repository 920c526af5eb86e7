#pragma once

#include <string>
#include <vector>

#include "engine/core/Collections.h"
#include "production/investments/InvestmentConfig.h"

/// The seconds that the event pass's golems have left on their buildings, shared out over the chunks of one credit in
/// their order: a chunk uses what it works, and the chunks after it have only the rest.
class LentAutomationTime {
public:
    /// How much of a chunk of `seconds` the building works on a golem's time.
    double Working(const std::string& investmentName, double seconds);
    /// What the chunk worked is used up.
    void EndChunk();

private:
    StringMap<double> m_left;
    StringMap<double> m_working;
};

/// What the board's automated buildings would make, carry and sell in a span of time, in closed form. Working it out
/// changes nothing.
struct ProductionForecast {
    struct Generator {
        const InvestmentConfig* config;
        /// What is left in its storage.
        double stock = 0;
        double collected = 0;
    };

    /// An amount that goes to the player with no collector or seller between.
    struct GlobalProduction {
        const InvestmentConfig* config;
        double amount = 0;
    };

    /// With `lent`, the golems' time is taken from it, so that it is not granted again in each chunk of an absence.
    static ProductionForecast For(float seconds, LentAutomationTime* lent = nullptr);

    /// In board order, which is the order in which the collector empties them.
    std::vector<Generator> generators;
    std::vector<GlobalProduction> globalProduction;
    double collectorStock = 0;
    double sold = 0;
};

/// The amount that an investment moves in a second when it never waits: each drone carries one capacity for each
/// cycle and trip. A trip takes the move time for each of its legs. 0 while the investment is not bought.
double CalculateProductionRate(const std::string& investmentName, int legs);

/// A collector goes there and back; a generator's and a seller's move time is the whole trip.
int GetLegsPerSegment(InvestmentType type);
