#pragma once

#include "state/prerequisites/BasePrerequisite.h"

/// Compares the prestige level or, on that very level and with `questsCompleted` set, the quests claimed on it.
class PrestigeLevelPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    int prestigeLevel = 0;
    int questsCompleted = 0;
    std::string comparisonType = ComparisonType::GE;

private:
    /// Writes nothing: only a prestige can move the level.
    bool Force(bool pass) override;
};
