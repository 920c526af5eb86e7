#include "gameboard/BoardTest.h"
#include "production/idle/IdleManager.h"
#include "support/LongRun.h"

namespace {

constexpr std::array GENERATORS{"Sawmill", "Windmill", "Quarry", "Apiary", "Weaver", "Pottery", "Forge", "Alchemist"};

struct Economy {
    int capacity;
    int speed;
};

struct Town {
    const char* name;
    int generators;
    Economy carry;
    Economy sell;
};

void PrintTo(const Town& town, std::ostream* out) {
    *out << town.name;
}

/// A fully automated town plays for a while; then what an absence of a span would earn from where play stands is
/// worked out, and play goes on for that span. Each generator makes 10 a second.
class PlayAndAwayTest : public BoardTest, public testing::WithParamInterface<Town> {
protected:
    PlayAndAwayTest() {
        std::string generators, templates;
        for (const char* name : GENERATORS) {
            generators += fmt::format(R"({{"name": "{}", "type": "Generator", "droneName": "GeneratorDrone"}},)", name);
            templates += std::string(templates.empty() ? "" : ", ") + R"("Make")";
        }
        SetConfig("InvestmentsConfig", R"({
            "investmentTypes": {"Generator": "G", "Collector": "C", "Seller": "S", "Decorative": "C"},
            "investments": [)" + generators +
                                           R"(
                {"name": "Market", "type": "Seller", "droneName": "SellerDrone"},
                {"name": "Storehouse", "type": "Collector", "droneName": "CollectorDrone"},
                {"name": "Empty", "type": "Decorative"}]})");
        SetConfig("investment_types/G", R"({"droneMoveTime": 2, "templateFileNames": [)" + templates + "]}");
    }

    /// What play sells in the span, over what the closed form credits for it.
    double PlayOverAway(const Town& town, double warmUp, int span) {
        SetEconomy("Carry", town.carry.capacity, town.carry.speed);
        SetEconomy("Sell", town.sell.capacity, town.sell.speed);
        const std::vector<std::string> plots(GENERATORS.begin(), GENERATORS.begin() + town.generators);
        SetPlots(plots);
        std::string save =
            R"("Market": {"level": 1, "automated": true}, "Storehouse": {"level": 1, "automated": true})";
        for (const std::string& name : plots)
            save += fmt::format(R"(, "{}": {{"level": 1, "automated": true}})", name);
        Start(save);

        game().Wait(warmUp);
        const double away = ValueOr(IdleManager::instance().CalculateTimeWarpResourcesGained(span), "Points");
        const double before = Points();
        game().Wait(span);
        return (Points() - before) / away;
    }
};

// Play moves in ticks of a second: a trip that takes its load from several plots spends up to a tick more at each, and
// at either end of the span a load is on its way. Both stay well within a tenth of what a span sells.
TEST_P(PlayAndAwayTest, AwayEarnsWhatPlayEarns) {
    const int span = IsLongRun() ? 3600 : 600;
    EXPECT_NEAR(PlayOverAway(GetParam(), 180, span), 1, 0.1);
}

// The cart walks to the first plot and back in 2 seconds and 2 more for each plot further; the market in 2 seconds.
INSTANTIATE_TEST_SUITE_P(Towns, PlayAndAwayTest,
                         testing::Values(Town{"OneGeneratorIsTheLimit", 1, {1000, 1000}, {1000, 1000}},
                                         Town{"OneCartIsTheLimit", 1, {100, 10}, {1000, 1000}},
                                         Town{"ThreeMarketIsTheLimit", 3, {1000, 1000}, {100, 25}},
                                         Town{"ThreeCartFillsAtTheThird", 3, {300, 100}, {1000, 1000}},
                                         Town{"EightCartFillsAtTheThird", 8, {300, 100}, {1000, 1000}},
                                         Town{"EightCartFillsAtTheFirst", 8, {100, 30}, {1000, 1000}},
                                         Town{"EightGeneratorsAreTheLimit", 8, {2000, 2000}, {2000, 2000}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
