#pragma once

#include "gameboard/locators/BaseLocator.h"

// TODO(inbox): the place of the banner on the board.
class CrossPromotionLocator : public BaseLocator {};
