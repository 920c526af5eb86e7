#pragma once

#include <string>

#include "content/tables/KeyTable.h"
#include "framework/GameMode.h"

/// The name that a key table gives a key, or "" after a warning that begins with `kind`. In `UserEvent` mode the key
/// is first tried with the eligible event's template name appended, so that an event can restyle anything.
std::string FindAssetName(const KeyTable& table, std::string_view kind, const std::string& key, bool suppressDebugLog,
                          GameMode gameMode);

/// A resource's name as it stands in text and icon keys: outside `Default` mode, that of an event's resource carries
/// the event's template name.
std::string GetResourceKeyName(const std::string& resourceName, GameMode gameMode);
