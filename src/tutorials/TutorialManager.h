#pragma once

#include "framework/managers/BaseManager.h"

// TODO(tutorials): the base of the first-time tutorials.
class FTUETutorial {
public:
    int GetQuestCellLimit() const { return 1; }
};

// TODO(tutorials): until there are tutorials, all of them count as finished.
class TutorialManager : public BaseManager<TutorialManager> {
public:
    bool IsTutorialFinished(const std::string&) const { return true; }
    FTUETutorial* GetActiveFTUE() const { return nullptr; }
    const void* GetTutorialConfig(const std::string&) const { return nullptr; }
    void SetTutorialFlag(const std::string&, bool) {}
    void TryTriggerFTUE() {}
    bool IsFTUEFinished() const { return true; }
    bool IsIntroductionFTUEFinished() const { return true; }
};
