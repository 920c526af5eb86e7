#pragma once

#include <string>

#include "engine/scene/Routine.h"

/// What the player sees of a content download.
namespace ContentDialogs {

/// Offers to restart and look again. Ends when the player declines, or when the restart has happened.
Routine OfferRestartForMissingContent();
/// Ends when the player has agreed.
Routine PromptSize(std::string megabytes);
void ShowError(const std::string& message);
/// Speaks up if the device is nearly full, and then never again in this run.
void WarnOnceOfLowStorage();

void SetProgressActive(bool active);
void UpdateProgress(float progress);

} // namespace ContentDialogs
