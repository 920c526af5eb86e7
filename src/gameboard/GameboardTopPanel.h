#pragma once

#include "framework/BaseBehaviour.h"

// TODO(gameboard): the top bar.
class GameboardTopPanel : public BaseBehaviour {
public:
    static inline Event<> onSettingsClicked;
};
