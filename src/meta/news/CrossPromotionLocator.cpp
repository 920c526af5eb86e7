#include "meta/news/CrossPromotionLocator.h"

#include "engine/scene/ViewBinding.h"
#include "meta/news/CrossPromotionGameboardButton.h"

DESCRIBE(CrossPromotionLocator, BaseLocator, bannerHolder, button);

void CrossPromotionLocator::Activate(std::shared_ptr<const NewsMessageConfig>) {}
void CrossPromotionLocator::Deactivate() {}
bool CrossPromotionLocator::IsActive() const {
    return false;
}
