#pragma once

#include "engine/reflect/Enum.h"

/// A building's role: generators make goods, the collector fetches them, and the seller turns them into Points.
enum class InvestmentType { None, Generator, Collector, Decorative, Seller };
DESCRIBE_ENUM(InvestmentType, None, Generator, Collector, Decorative, Seller);
