#pragma once

#include <memory>

#include "framework/managers/BaseManager.h"

class Animal;
struct AdHocOfferConfig;

/// Puts the town's animals on the board: at most one of each kind at a time, and the pig and the sheep only on the
/// prestige levels that have them. Nothing of it is saved.
class TownHappeningsManager : public BaseManager<TownHappeningsManager> {
public:
    static constexpr int MAX_PIGS = 1;
    static constexpr int MAX_SHEEPS = 1;
    static constexpr int MAX_FISH = 1;
    static constexpr int MAX_WOLF = 1;

    Routine Initialize();
    /// Zeroes the counts again; animals already on a board stay, and are no longer counted.
    Routine Reset(bool initialize);

    /// The offer's animal, placed on its locators; null when the kind is capped, the board is missing or the animal
    /// has no place on it. An offer named after no kind gives an animal that is neither placed nor counted.
    Animal* SpawnAnimal(std::shared_ptr<AdHocOfferConfig> offerConfig);

    /// On every third prestige level.
    bool CanSpawnPigs() const;
    /// On odd prestige levels.
    bool CanSpawnSheeps() const;
    bool CanSpawnFish() const { return m_fishCount < MAX_FISH; }
    bool CanSpawnWolves() const { return m_wolfCount < MAX_WOLF; }

    /// Live animals of the kind named so; 0 for another name.
    int GetCount(std::string_view offerName) const;

private:
    bool IsCapped(std::string_view kind) const;
    int* CountFor(std::string_view offerName);
    Animal* SpawnKind(const std::string& kind, std::shared_ptr<AdHocOfferConfig> offerConfig);

    int m_pigCount = 0;
    int m_sheepCount = 0;
    int m_fishCount = 0;
    int m_wolfCount = 0;
    /// Raised by every reset, so that animals of before it no longer lower the new counts.
    int m_generation = 0;
};
