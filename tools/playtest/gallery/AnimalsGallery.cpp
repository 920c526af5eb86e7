// The town's animals on the board. A new player's town has neither the pig's level nor a campsite, so the pig, the
// sheep and the wolf are put where the first screen shows them; the fish comes as its offer would send it.
#include "ads/animals/Animal.h"
#include "ads/animals/TownHappeningsManager.h"
#include "ads/animals/TownHappeningsOfferConfigs.h"
#include "content/assets/PrefabManager.h"
#include "gameboard/Gameboard.h"
#include "gameboard/GameboardPanel.h"
#include "playtest/gallery/Gallery.h"
#include "ui/core/ViewManager.h"

namespace {

Gameboard& Board() {
    Gameboard* board = GameboardPanel::GetGameboard();
    if (!board)
        throw PlaytestError("no board to show the animals on");
    return *board;
}

void Place(Node* container, const std::string& kind, Vec2 position) {
    Node* animal = PrefabManager::instance().AddChildPrefab(container, kind);
    if (!animal)
        throw PlaytestError("no template for the " + kind);
    animal->SetLocalPosition(position);
}

const GalleryEntry ANIMALS(
    "Gameboard_Animals",
    [](Playtest& game) {
        Gameboard& board = Board();
        auto fish = std::make_shared<TownHappeningsFishOfferConfig>();
        fish->name = "Fish";
        if (!TownHappeningsManager::instance().SpawnAnimal(fish))
            throw PlaytestError("the fish did not come");
        // The wide board stands its first plots in one row, and has its open ground above them.
        const bool wide = ViewManager::instance().canvasType() == CanvasType::Landscape;
        Place(board.pigLocatorContainer, "Pig", wide ? Vec2{0, -230} : Vec2{20, 60});
        Place(board.sheepLocatorContainer, "Sheep", wide ? Vec2{-310, -170} : Vec2{250, -415});
        Place(board.wolfLocatorContainer, "Wolf", wide ? Vec2{780, -180} : Vec2{-440, -150});
        game.Step();
    },
    [](Playtest& game) {
        for (Animal* animal : Board().node().GetComponentsInChildren<Animal>(Include::Inactive))
            animal->node().Destroy();
        game.Step();
    });

} // namespace
