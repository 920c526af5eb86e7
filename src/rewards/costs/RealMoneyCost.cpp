/*
 * Answers a scaling call with an error in the log and leaves the cost unchanged.
 */
#include "rewards/costs/RealMoneyCost.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

DESCRIBE(RealMoneyCost, BaseCost);

void RealMoneyCost::ScaleAmount(float) {
    Log::Error("Invalid method call; ScaleAmount is not implemented in {}", className());
}
