#pragma once

#include "gameboard/locators/BaseLocator.h"

// TODO(events): the place of the event's promotion on the board.
class UserEventPromoGameboardLocator : public BaseLocator {};
