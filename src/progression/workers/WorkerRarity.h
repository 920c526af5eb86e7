/*
 * Names the rarities and genders of workers and describes both enums for reflection.
 */
#pragma once

#include "engine/reflect/Enum.h"

enum class WorkerRarity { None, Common, Rare, Epic, Legendary };
DESCRIBE_ENUM(WorkerRarity, None, Common, Rare, Epic, Legendary);

enum class WorkerGender { None, Female, Male };
DESCRIBE_ENUM(WorkerGender, None, Female, Male);
