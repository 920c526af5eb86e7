#pragma once

#include "gameboard/locators/BaseLocator.h"

/// A stand or a point of the path of one kind of the town's animals; only its place counts.
class AnimalLocator : public BaseLocator {};
