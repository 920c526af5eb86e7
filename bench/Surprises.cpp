// The late board with the small surprises of a visit about: a pigeon in flight and every animal of the town.
#include <benchmark/benchmark.h>

#include "FullBoard.h"
#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/animals/TownHappeningsManager.h"
#include "ui/core/ViewManager.h"

namespace {

/// Between two looks at what has flown or walked off.
constexpr int FRAMES_A_LOOK = 100;

/// Sends a pigeon while none is in flight, and each animal that is not about.
void KeepSurprisesAbout() {
    const AdHocRewardManager& offers = AdHocRewardManager::instance();
    if (ViewManager::instance().GetNumInteractableDoobersOnScreen() == 0)
        ViewManager::instance().AddFlyoverDoobers(
            "AdHoc_Pigeon", 1, offers.GetOffer(std::string(AdHocRewardManager::AD_HOC_FLYOVER_OFFER_NAME)));
    TownHappeningsManager& town = TownHappeningsManager::instance();
    for (const std::string_view kind : AdHocRewardManager::TOWN_HAPPENINGS_OFFER_NAMES)
        if (town.GetCount(kind) == 0)
            if (const auto offer = offers.GetOffer(std::string(kind)))
                town.SpawnAnimal(offer);
}

/// What is about: a pigeon in flight and the animals, and none of them missed.
bool SurprisesAbout(benchmark::State& state) {
    KeepSurprisesAbout();
    int animals = 0;
    for (const std::string_view kind : AdHocRewardManager::TOWN_HAPPENINGS_OFFER_NAMES)
        animals += TownHappeningsManager::instance().GetCount(kind);
    state.counters["animals"] = animals;
    if (ViewManager::instance().GetNumInteractableDoobersOnScreen() > 0 && animals > 0)
        return true;
    state.SkipWithError("no pigeon in flight, or no animal about");
    return false;
}

void FrameLogicWithSurprises(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    if (!SurprisesAbout(state))
        return;
    while (state.KeepRunningBatch(FRAMES_A_LOOK)) {
        KeepSurprisesAbout();
        board.game().Step(FRAMES_A_LOOK);
    }
}
BENCHMARK(FrameLogicWithSurprises);

void FrameDrawnWithSurprises(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    if (!SurprisesAbout(state))
        return;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % FRAMES_A_LOOK == 0)
            KeepSurprisesAbout();
        board.game().Step();
        board.Draw();
    }
}
BENCHMARK(FrameDrawnWithSurprises);

} // namespace
