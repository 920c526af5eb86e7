#pragma once

#include "framework/managers/BaseManager.h"
#include "meta/news/CrossPromotionLocator.h"

// TODO(inbox): there is no news yet.
class NewsManager : public BaseManager<NewsManager> {
public:
    void RegisterCrossPromotionLocations(const std::vector<Ref<CrossPromotionLocator>>&) {}
};
