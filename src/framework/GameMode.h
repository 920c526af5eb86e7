#pragma once

#include "engine/reflect/Enum.h"

/// `Default` is the main game and `UserEvent` the active live event. A lookup given `None` uses the current mode.
enum class GameMode { None, Default, UserEvent };
DESCRIBE_ENUM(GameMode, None, Default, UserEvent);
