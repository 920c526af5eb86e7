#include "meta/homebase/HomebaseManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(HomebaseManager, Component);
