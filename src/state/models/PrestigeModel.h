#pragma once

#include "framework/BaseModel.h"

class PrestigeModel : public BaseModel {
public:
    /// Moves by so many levels, never below the first, and starts that level afresh.
    void LevelUp(int levelDelta);
    void UpdateQuestsCompleted(int delta);
    /// Also brings the pending bonus into force.
    void UpdateCycle(int newCycle);
    void UpdateProductionBonus(float delta) { productionBonusPending += delta; }
    void ApplyProductionBonus();

    bool readyToLevelUp = false;
    int questsCompleted = 0;
    int prestigeLevel = 1;
    int cycle = 1;
    float productionBonus = 0;
    /// Earned in this cycle, and in force from the next.
    float productionBonusPending = 0;
    bool softWallActive = false;
};
