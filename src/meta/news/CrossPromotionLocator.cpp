#include "meta/news/CrossPromotionLocator.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(CrossPromotionLocator, BaseLocator);
