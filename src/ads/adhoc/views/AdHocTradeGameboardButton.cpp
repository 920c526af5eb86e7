#include "ads/adhoc/views/AdHocTradeGameboardButton.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(AdHocTradeGameboardButton, Component, tutorialPointerTarget, OnClick);

void AdHocTradeGameboardButton::OnClick() {}
