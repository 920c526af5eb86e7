#include "gameboard/hud/BottomHUDPanel.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(BottomHUDPanel, BaseBehaviour);
