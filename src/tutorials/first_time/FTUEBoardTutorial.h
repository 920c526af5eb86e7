#pragma once

#include "tutorials/first_time/FTUETutorial.h"

/// A first-time tutorial that holds parts of the board back while it runs, and gives them back: the automation
/// buttons once it is finished, the quests and the bottom bar when it ends.
class FTUEBoardTutorial : public FTUETutorial {
protected:
    void FinishTutorial() override;
    void OnDestroy() override;
};
