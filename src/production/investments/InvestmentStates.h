#pragma once

#include "engine/reflect/Enum.h"

// What the board's producers are doing. Never saved: each starts at its first value.

enum class InvestmentGeneratorState { Off, Generating, Ready, DronesTriggered };
DESCRIBE_ENUM(InvestmentGeneratorState, Off, Generating, Ready, DronesTriggered);

enum class InvestmentCollectorState { Idle, Waiting, CollectFromGenerators, Loading, ReturnToStart, Unloading };
DESCRIBE_ENUM(InvestmentCollectorState, Idle, Waiting, CollectFromGenerators, Loading, ReturnToStart, Unloading);

enum class InvestmentSellerState { Idle, Entering, Waiting, Loading, Exiting };
DESCRIBE_ENUM(InvestmentSellerState, Idle, Entering, Waiting, Loading, Exiting);

/// The collector and the seller load and unload their speed once in so many seconds, on the board and in the closed
/// form of an absence alike.
constexpr float LOAD_TICK_SECONDS = 1;
