#include "meta/homebase/views/HomebaseSlot.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "meta/homebase/views/HomebaseItem.h"

DESCRIBE(HomebaseSlot, BaseBehaviour, slotId, itemIdInSlot, prefabItemContainer, homebaseItem, currentItemOnslot,
         touchArea, tutorialPointerTarget);

void HomebaseSlot::Initialize() {}
void HomebaseSlot::Populate() {}
void HomebaseSlot::RefreshSlot() {}
void HomebaseSlot::SetItemInSlot(const std::string&) {}
void HomebaseSlot::SetItemInModel(const std::string&) {}
void HomebaseSlot::SetActiveTouchArea(bool) {}
void HomebaseSlot::TriggerEffects(Node*, bool, bool) {}
void HomebaseSlot::OnClick() {}
