#pragma once

#include "gameboard/locators/BaseLocator.h"

// TODO(ads): the places of the offers on the board.
class AdHocAdGameboardLocator : public BaseLocator {};
class AdHocTradeGameboardLocator : public BaseLocator {};
