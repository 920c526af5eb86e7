#pragma once

#include "gameboard/locators/BaseLocator.h"

// TODO(ads): a spot of the town's animals.
class AnimalLocator : public BaseLocator {};
