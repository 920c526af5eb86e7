#pragma once

#include "framework/managers/BaseManager.h"

// TODO(tutorials): until there are tutorials, all of them count as finished.
class TutorialManager : public BaseManager<TutorialManager> {
public:
    bool IsFTUEFinished() const { return true; }
    bool IsIntroductionFTUEFinished() const { return true; }
};
