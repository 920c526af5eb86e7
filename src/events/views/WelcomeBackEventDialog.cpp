#include "events/views/WelcomeBackEventDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "progression/trophies/views/TrophyTierCell.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(WelcomeBackEventDialog, WelcomeBackDialog, eventTimeRemainaingText, milestoneCellTitleText,
         eventTimeRemainingProgressBar, currentLeaderboardRankCell, nextEventMilestoneCell, OnLeaderboardCellClick,
         OnMilestoneCellClick);

void WelcomeBackEventDialog::Populate(std::shared_ptr<Options> options) {
    WelcomeBackDialog::Populate(options);
}
void WelcomeBackEventDialog::OnContinueButtonClick() {
    WelcomeBackDialog::OnContinueButtonClick();
}
void WelcomeBackEventDialog::OnLeaderboardCellClick() {}
void WelcomeBackEventDialog::OnMilestoneCellClick() {}
void WelcomeBackEventDialog::OnUpdate() {}
