#include "events/views/UserEventMilestonesDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(UserEventMilestonesDialog, BaseDialog, descriptionText, bannerText, trophyTierCellLayout, eventIconImage,
         EventPassButton, OnMainGameButtonClick, OnEventPassButtonClick);

void UserEventMilestonesDialog::Populate() {}
void UserEventMilestonesDialog::OnMainGameButtonClick() {}
void UserEventMilestonesDialog::OnEventPassButtonClick() {}
void UserEventMilestonesDialog::OnCreate() {}
