#include "gameboard/hud/TopHUDPanel.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(TopHUDPanel, BaseBehaviour);
