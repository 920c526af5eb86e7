#pragma once

#include "engine/reflect/Enum.h"

/// `Default` is the main game and `UserEvent` the active live event. A lookup given `None` uses the current mode, and
/// `None` means nothing else: what else a key lookup may be asked for has a name of its own below.
enum class GameMode { None, Default, UserEvent };
DESCRIBE_ENUM(GameMode, None, Default, UserEvent);

/// What a sprite or view-template key table is asked for: the key alone, or first the key with the live event's
/// template name appended, so that an event can restyle anything.
enum class KeyVariant { KeyOnly, EventFirst };

/// Which names a resource's text and icon keys carry: the main game's, the live event's (with its template name), or
/// those that the resource's own "Event" tag chooses.
enum class ResourceKeys { Main, Event, ByResourceTag };
