#include "meta/news/NewsManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(NewsManager, Component);
