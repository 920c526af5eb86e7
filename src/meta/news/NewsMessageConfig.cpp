/*
 * Lists the fields of the news settings and of a single message for the engine's reflection.
 */
#include "meta/news/NewsMessageConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(NewsManagerConfig, void, prereqs, defaultTimeToRepeatSeconds);
DESCRIBE(NewsMessageConfig, void, prereqs, messageID, messageTitleKey, messageBodyKey, bannerAssetName, deepLinkTarget,
         externalLinkURL, linkButtonTextKey, timeToRepeatSeconds, nativeBannerPrefabName);
