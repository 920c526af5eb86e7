#pragma once

#include <string>
#include <vector>

#include "production/investments/InvestmentConfig.h"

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

    static ProductionForecast For(float seconds);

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
