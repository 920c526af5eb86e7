// The commands that put the town's animals on the board.
#include <ostream>

#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/animals/Animal.h"
#include "ads/animals/TownHappeningsManager.h"
#include "ads/animals/TownHappeningsOfferConfigs.h"
#include "engine/widgets/Button.h"
#include "gameboard/Gameboard.h"
#include "gameboard/GameboardPanel.h"
#include "playtest/Command.h"
#include "ui/core/ViewManager.h"

namespace {

/// The shipped offer of that name, or else a bare one of its kind, which drops no loot.
std::shared_ptr<AdHocOfferConfig> OfferFor(const std::string& kind) {
    // Any name that has a configured offer passes here, so the check for the four kinds below is
    // reached only by names without one.
    if (auto offer = AdHocRewardManager::instance().GetOffer(kind))
        return offer;
    std::shared_ptr<AdHocOfferConfig> offer;
    if (kind == "Pig")
        offer = std::make_shared<TownHappeningsPigOfferConfig>();
    else if (kind == "Sheep")
        offer = std::make_shared<TownHappeningsSheepOfferConfig>();
    else if (kind == "Fish")
        offer = std::make_shared<TownHappeningsFishOfferConfig>();
    else if (kind == "Wolf")
        offer = std::make_shared<TownHappeningsWolfOfferConfig>();
    else
        throw PlaytestError("an animal is a Pig, Sheep, Fish or Wolf");
    // The branches build different types, but all are held through the common base, so the name is
    // set once for whichever was made.
    offer->name = kind;
    return offer;
}

/// A tapped animal goes to the offers as it does when they send it out, whether their handler takes it by reference
/// or by pointer.
template <class Offers>
void HandOver(Offers& offers, Animal& tapped) {
    // The test works only because this is a template: the branch not taken depends on Offers and
    // is dropped without being compiled for it. In a plain function both calls would have to
    // compile.
    if constexpr (requires { offers.OnAnimalClicked(tapped); })
        offers.OnAnimalClicked(tapped);
    else
        offers.OnAnimalClicked(&tapped);
}

// Without a board it prints nothing and does not fail, so a script may ask at any time.
void PrintAnimals(Playtest& game) {
    const Gameboard* board = GameboardPanel::GetGameboard();
    if (!board)
        return;
    for (const Animal* animal : board->node().GetComponentsInChildren<Animal>()) {
        const Vec2 at = animal->node().localPosition();
        // An animal counts as tapped when it has a button that no longer takes taps. One without a
        // button is printed as waiting. Tabs part the name, the place and the state.
        game.out() << animal->node().name() << '\t' << at.x << ' ' << at.y << '\t'
                   << (animal->button && !animal->button->interactable ? "tapped" : "waiting") << '\n';
    }
}

const Command ANIMALS("animals [spawn] [KIND]",
                      "prints the animals on the board: kind, place and whether it was tapped; \"animals spawn "
                      "Pig|Sheep|Fish|Wolf\" sends one out as its offer would, or says why none came. Its button is "
                      "KINDButton",
                      [](Playtest& game, const Arguments& arguments) {
                          if (arguments.count() == 0) {
                              PrintAnimals(game);
                              return;
                          }
                          // Command::Run accepts "animals Pig" and "animals spawn", since both
                          // arguments are optional, so the pairing is checked here.
                          if (arguments.Word(0) != "spawn" || arguments.count() != 2)
                              throw PlaytestError("usage: animals [spawn Pig|Sheep|Fish|Wolf]");
                          const std::string& kind = arguments.Word(1);
                          // A null result means that no animal came out, and nothing may be
                          // attached to it. OfferFor throws first when the kind is unknown.
                          Animal* animal = TownHappeningsManager::instance().SpawnAnimal(OfferFor(kind));
                          if (!animal)
                              throw PlaytestError("no " + kind +
                                                  " came: one is about, this level has none, or the "
                                                  "board has no place for it");
                          AdHocRewardManager& offers = AdHocRewardManager::instance();
                          // The capture binds the manager itself and not the local name, so the
                          // handler still works after this command has returned. It is attached
                          // before the game steps, so no tap can come ahead of it.
                          offers.Listen(animal->animalClickedEvent,
                                        [&offers](Animal& tapped) { HandOver(offers, tapped); });
                          game.Step();
                      });

} // namespace
