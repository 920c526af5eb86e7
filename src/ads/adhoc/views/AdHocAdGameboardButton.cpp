#include "ads/adhoc/views/AdHocAdGameboardButton.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(AdHocAdGameboardButton, Component, tutorialPointerTarget, OnClick);

void AdHocAdGameboardButton::OnClick() {}
