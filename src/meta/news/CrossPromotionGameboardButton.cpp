#include "meta/news/CrossPromotionGameboardButton.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(CrossPromotionGameboardButton, BaseBehaviour, OnClick);

void CrossPromotionGameboardButton::Populate(std::shared_ptr<const NewsMessageConfig>) {}
void CrossPromotionGameboardButton::OnClick() {}
