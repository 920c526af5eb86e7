// The small surprises of a visit, taken by taps alone as a player would.
#include "reliability/PlayTest.h"

using testing::Contains;
using testing::StartsWith;

namespace {

constexpr int MOST_TURNS = 6000;

/// Plays until `done` holds of what the player did, or for so many turns; every `every` turns `meanwhile` runs.
Autoplayer::Extras PlayUntil(Playtest& game, const std::function<bool(const Autoplayer::Extras&)>& done,
                             const std::function<void()>& meanwhile = {}, int every = 50) {
    Autoplayer player(game);
    for (int turn = 0; turn < MOST_TURNS && !done(player.extras()); ++turn) {
        if (meanwhile && turn % every == 0 && GameManager::IsReady())
            meanwhile();
        player.TakeTurn();
    }
    return player.extras();
}

TEST_F(PlayTest, AutoplayDoublesAWelcomeBackByAVideoAndStacksTheAdBonus) {
    LaunchLateSave();
    // The player leaves for an hour now and then, however much there is to do.
    const Autoplayer::Extras extras = PlayUntil(
        game(),
        // The bonus is counted when it is accepted, before its video plays.
        [](const Autoplayer::Extras& done) {
            return done.welcomeBacksMultiplied > 0 && done.adBonusesStacked > 0 && done.videosWatched >= 2;
        },
        [&] { game().Away(3600); }, 300);
    EXPECT_GT(extras.welcomeBacksMultiplied, 0);
    EXPECT_GT(extras.adBonusesStacked, 0);
    EXPECT_GE(extras.videosWatched, 2);
    EXPECT_THAT(local().ads.shown(), Contains("video ReturnFromOffline"));
    EXPECT_THAT(local().ads.shown(), Contains("video Stackable_ads"));
}

TEST_F(PlayTest, AutoplayTapsThePigeonAndTheAnimalsAndTakesTheBoardsOffers) {
    LaunchLateSave();
    // Sent more often than the offers' own ticks would, so that the play is short.
    const auto surprises = [&] {
        game().Run("pigeon");
        game().Run("animals spawn Fish");
        game().Run("adhoc show AdHocUpgradeCurrencyAd");
    };
    const Autoplayer::Extras extras = PlayUntil(
        game(),
        [](const Autoplayer::Extras& done) {
            return done.pigeonsTapped > 0 && done.animalsTapped > 0 && done.offersAccepted >= 2;
        },
        surprises);
    EXPECT_GT(extras.pigeonsTapped, 0);
    EXPECT_GT(extras.animalsTapped, 0);
    EXPECT_GE(extras.offersAccepted, 2);
    EXPECT_THAT(local().ads.shown(), Contains(StartsWith("video AdHoc")));
}

} // namespace
