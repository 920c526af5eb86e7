#pragma once

#include <string>

#include "content/tables/KeyTable.h"
#include "framework/GameMode.h"

/// The name that a key table gives a key, or "" after a warning that begins with `kind`. `EventFirst` tries the key
/// with the eligible event's template name appended first.
std::string FindAssetName(const KeyTable& table, std::string_view kind, const std::string& key, bool suppressDebugLog,
                          KeyVariant variant);

/// A resource's name as it stands in text and icon keys: with the event's template name for `Event`, and for
/// `ByResourceTag` when the resource has the tag "Event".
std::string GetResourceKeyName(const std::string& resourceName, ResourceKeys keys);
