#pragma once

#include "engine/reflect/Enum.h"

/// Whether an ad-hoc offer is on offer. There is no state 1.
enum class AdHocOfferState { Inactive = 0, Active = 2 };
DESCRIBE_ENUM(AdHocOfferState, Inactive, Active);
