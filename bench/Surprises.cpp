// The late board with the small surprises of a visit about: a pigeon in flight and every animal of the town; and its
// save once they have left their records in it.
#include <benchmark/benchmark.h>

#include "FullBoard.h"
#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/animals/TownHappeningsManager.h"
#include "ads/gacha/GachaBoxManager.h"
#include "ads/offerwall/OfferWallManager.h"
#include "ads/platform/AdPlatformManager.h"
#include "services/inbox/InboxManager.h"
#include "services/session/SessionManager.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

namespace {

/// Between two looks at what has flown or walked off.
constexpr int FRAMES_A_LOOK = 100;

/// Sends a pigeon while none is in flight, and each animal that is not about.
void KeepSurprisesAbout() {
    const AdHocRewardManager& offers = AdHocRewardManager::instance();
    if (ViewManager::instance().GetNumInteractableDoobersOnScreen() == 0)
        ViewManager::instance().AddFlyoverDoobers(
            "Pigeon", 1, offers.GetOffer(std::string(AdHocRewardManager::AD_HOC_FLYOVER_OFFER_NAME)));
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

/// Plays what leaves the ads' and the boxes' records in the save: pulls of every box and a free one, a video's bonus,
/// an offer wall credit and the offers that pass by. False, with the benchmark's error, when one of them left none.
bool LeaveSurprisesRecords(benchmark::State& state, FullBoard& board) {
    Playtest& game = board.game();
    const auto run = [&](const std::string& line) {
        game.Run(line);
        game.Wait(2);
    };
    run("ads answer watch");
    for (const auto& box : GachaBoxManager::instance().GetAllGachaBoxConfigs())
        run(fmt::format("gacha pull {} 2", box->name));
    for (const auto& box : GachaBoxManager::instance().GetAllGachaBoxConfigs())
        if (GachaBoxManager::instance().HasFreePullAd(box.get()))
            run(fmt::format("gacha free {}", box->name));
    run("video StackableAdVideoReward");
    run("pigeon");
    run("offerwall");
    game.Tap("LocalOfferWall/Close");
    run("ads credit 30");
    game.Wait(40);
    ViewManager::instance().CloseAllDialogs();
    game.Wait(2);

    const auto* boxes = GachaBoxManager::instance().GetGachaBoxes();
    const InboxItems* inbox = InboxManager::instance().GetInbox(InboxType::Default);
    const bool credited =
        inbox && std::ranges::any_of(*inbox, [](const auto& item) {
            return std::ranges::find(item->tags, OfferWallManager::CREDIT_REWARD_TAG) != item->tags.end();
        });
    const int watched = UserManager::instance().GetCounter(std::string(AdPlatformManager::WATCHED_ADS));
    if (!boxes || boxes->size() != GachaBoxManager::instance().GetAllGachaBoxConfigs().size() || !credited ||
        watched < 2 || !game.errors().empty()) {
        state.SkipWithError("the boxes, the videos or the offer wall left no record in the save");
        return false;
    }
    return true;
}

void SaveWithSurprises(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    if (!LeaveSurprisesRecords(state, board))
        return;
    for (auto _ : state) {
        bool committed = false;
        SessionManager::instance().SaveUserImmediately([&] { committed = true; });
        if (!board.game().WaitUntil([&] { return committed; }))
            return state.SkipWithError("the save was not acknowledged");
    }
}
BENCHMARK(SaveWithSurprises);

} // namespace
