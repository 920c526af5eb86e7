#pragma once

#include "ui/core/BaseScreen.h"

/// A screen for a map that shows itself without help.
class MapScreen : public BaseScreen {};
