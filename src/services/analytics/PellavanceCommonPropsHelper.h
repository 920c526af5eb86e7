#pragma once

#include "engine/json/Json.h"

/// The properties of the player that ride with every analytics event.
namespace Vazorodo::PellavanceCommonPropsHelper {

/// Computed afresh while the game is ready; otherwise the last that were, in this launch or an earlier one.
Json GetCommonProps();

/// They reach the disk with the next save of the preferences, so an event costs no flush.
void SetCommonPropsInPlayerPrefs(const Json& props);
/// Null when none are stored.
Json GetCommonPropsFromPlayerPrefs();
/// Computes them and saves the preferences.
void RefreshCommonPropsInPlayerPrefs();

} // namespace Vazorodo::PellavanceCommonPropsHelper
