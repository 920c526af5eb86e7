#include "events/views/UserEventInfoDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/views/RewardCell.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(UserEventInfoDialog, BaseDialog, timerProgressBar, timerTitleText, timerText, banner, descriptionText,
         rewardCellLayout, goToEventButton, OnGoToEventButtonClick);

void UserEventInfoDialog::Populate() {}
void UserEventInfoDialog::OnGoToEventButtonClick() {}
void UserEventInfoDialog::OnUpdate() {}
