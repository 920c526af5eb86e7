#include "gameboard/GameboardPanel.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(GameboardPanel, BaseBehaviour);
