#include "meta/expedition/ExpeditionManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ExpeditionManager, Component);
