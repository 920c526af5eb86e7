/*
 * Creates animals for offers and keeps a live count for each of four kinds. An offer's name
 * selects everything: the cap, the counter, the prefab and the board's locators. SpawnKind checks
 * the cap, loads the animal, finds it a place, counts it and then hands it its offer and locators.
 * A destroyed-event listener lowers the count again, provided no reset came in between.
 */
#include "ads/animals/TownHappeningsManager.h"

#include "ads/adhoc/config/AdHocOfferConfig.h"
#include "ads/animals/Animal.h"
#include "content/assets/PrefabManager.h"
#include "content/pools/AssetPoolManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "gameboard/Gameboard.h"
#include "gameboard/GameboardPanel.h"
#include "progression/prestige/PrestigeManager.h"
#include "ui/core/ViewManager.h"

DESCRIBE_MANAGER(TownHappeningsManager);

namespace {

constexpr std::string_view PIG = "Pig";
constexpr std::string_view SHEEP = "Sheep";
constexpr std::string_view FISH = "Fish";
constexpr std::string_view WOLF = "Wolf";

// Points into the board and owns nothing; both pointers stay null for an unknown name.
struct KindPlaces {
    Node* container = nullptr;
    const std::vector<Ref<AnimalLocator>>* locators = nullptr;
};

KindPlaces PlacesFor(const Gameboard& board, std::string_view name) {
    if (name == PIG)
        return {board.pigLocatorContainer, &board.pigLocators};
    if (name == SHEEP)
        return {board.sheepLocatorContainer, &board.sheepLocators};
    if (name == FISH)
        return {board.fishLocatorContainer, &board.fishLocators};
    if (name == WOLF)
        return {board.wolfLocatorContainer, &board.wolfLocators};
    return {};
}

// Without an active level the result is 0, which passes the pig's test (0 % 3 == 0) and fails the
// sheep's.
int ActivePrestige() {
    const auto& level = PrestigeManager::instance().activeLevelConfig();
    return level ? level->prestige : 0;
}

} // namespace

Routine TownHappeningsManager::Initialize() {
    m_pigCount = m_sheepCount = m_fishCount = m_wolfCount = 0;
    // Cuts off the listeners of animals spawned earlier, whose captured number no longer matches.
    ++m_generation;
    m_initialized = true;
    co_await NextFrame();
}

Routine TownHappeningsManager::Reset(bool initialize) {
    (void)initialize;
    co_await Initialize();
}

bool TownHappeningsManager::CanSpawnPigs() const {
    return ActivePrestige() % 3 == 0 && m_pigCount < MAX_PIGS;
}

bool TownHappeningsManager::CanSpawnSheeps() const {
    return ActivePrestige() % 2 != 0 && m_sheepCount < MAX_SHEEPS;
}

// Points at the member itself, so callers can change the count through it; null means the name is
// no known kind.
int* TownHappeningsManager::CountFor(std::string_view offerName) {
    if (offerName == PIG)
        return &m_pigCount;
    if (offerName == SHEEP)
        return &m_sheepCount;
    if (offerName == FISH)
        return &m_fishCount;
    if (offerName == WOLF)
        return &m_wolfCount;
    return nullptr;
}

int TownHappeningsManager::GetCount(std::string_view offerName) const {
    // The cast reuses the lookup above; nothing is written through the pointer.
    const int* count = const_cast<TownHappeningsManager*>(this)->CountFor(offerName);
    return count ? *count : 0;
}

Animal* TownHappeningsManager::SpawnAnimal(std::shared_ptr<AdHocOfferConfig> offerConfig) {
    if (!offerConfig)
        return nullptr;
    // Copied before the config is moved away in the call below; a reference to the name would
    // depend on an object whose ownership has been passed on.
    const std::string kind = offerConfig->name;
    return SpawnKind(kind, std::move(offerConfig));
}

bool TownHappeningsManager::IsCapped(std::string_view kind) const {
    if (kind == PIG)
        return !CanSpawnPigs();
    if (kind == SHEEP)
        return !CanSpawnSheeps();
    if (kind == FISH)
        return !CanSpawnFish();
    if (kind == WOLF)
        return !CanSpawnWolves();
    return false;
}

Animal* TownHappeningsManager::SpawnKind(const std::string& kind, std::shared_ptr<AdHocOfferConfig> offerConfig) {
    // Tested before anything is loaded, so a capped kind costs no animal.
    if (IsCapped(kind))
        return nullptr;
    const Gameboard* board = GameboardPanel::GetGameboard();
    if (!board)
        return nullptr;
    // The kind is also the prefab's name.
    Animal* animal = AssetPoolManager::instance().LoadComponentAsset<Animal>(PrefabManager::instance().GetPrefab(kind));
    if (!animal)
        return nullptr;

    int* const count = CountFor(kind);
    const KindPlaces places = PlacesFor(*board, kind);
    // An unknown kind leaves here, before its null locators could be dereferenced.
    if (!count)
        return animal;
    // A board with too few places for this level, or none for the kind, has none for the animal either.
    const int spawnIndex = places.container ? animal->GetSpawnIndex(*places.locators) : -1;
    // A missing container gives -1, and the first test then ends the condition without looking at
    // the locators.
    if (spawnIndex < 0 || spawnIndex >= std::ssize(*places.locators)) {
        animal->node().Destroy();
        return nullptr;
    }

    ++*count;
    // Raised first, lowered on destruction. The generation is captured by value: an animal spawned
    // in generation 1 and destroyed in generation 2 leaves the new count alone, which may already
    // belong to another animal.
    Listen(animal->animalDestroyedEvent, [this, count, generation = m_generation] {
        if (generation == m_generation && *count > 0)
            --*count;
    });
    Node& node = animal->node();
    // Reparenting with Keep::World can change the local scale to preserve the world one, so the
    // prefab's own scale is remembered and put back.
    const Vec2 scale = node.scale();
    node.SetParent(places.container, Keep::World);
    node.SetScale(scale);
    // Must come before Spawn, where the pig and the fish read their speed from it.
    animal->offerConfig = std::move(offerConfig);
    animal->Spawn(*places.locators);
    return animal;
}
