/*
 * Offers dialog calls that display nothing: the two worker functions return false and the prestige
 * function has no effect.
 */
#pragma once

#include "progression/workers/WorkerConfig.h"

// TODO(progression): the dialogs.
namespace DialogHelper {
inline bool DisplayWorkerUnlockDialog(std::shared_ptr<WorkerConfig>) { return false; }
inline bool DisplayWorkerUpgradeDialog(std::shared_ptr<WorkerConfig>) { return false; }
inline void DisplayPrestigeTransitionDialog(int) {}
}
