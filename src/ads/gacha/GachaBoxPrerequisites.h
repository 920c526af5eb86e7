#pragma once

#include "framework/GameMode.h"
#include "state/prerequisites/BasePrerequisite.h"

/// Passes while whether the box `gachaBoxName` has pulls left equals `hasPullsLeft`. An empty name fails silently.
/// Validating with `hasPullsLeft` empties the box's items of their pulls; invalidating pulls every copy.
class GachaBoxHasPullsLeftPrerequisite : public BasePrerequisite, public IValidatable {
public:
    bool Check() const override;
    bool TryValidate() override;
    bool TryInvalidate() override;

    std::string gachaBoxName;
    bool hasPullsLeft = true;
};

/// Passes while the boxes of `gameMode` are enabled and whether the box at `index` of that mode is completed equals
/// `completed`.
class IsGachaBoxCompletedPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    int index = 0;
    bool completed = true;
    GameMode gameMode = GameMode::None;

private:
    bool Force(bool pass) override;
};
