#include "events/views/UserEventCompleteDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

DESCRIBE(UserEventCompleteDialog, BaseDialog, banner, leaderboardTierPlaques, leaderboardPlaqueContainer,
         leaderboardPlaque, leaderboardPositionText, leaderboardTitleText, convertedResourcePanel, eventResourceIcon,
         eventResourceAmountText, convertedResourceIcon, convertedResourceAmountText, convertedResourceUpsellAmountText,
         trophyTierCellLayout, leaderboardRewardContainer, leaderboardRewardIcon, leaderboardRewardText,
         conversionUpsellContainer, conversionUpsellSlider, conversionUpsellAcceptButtonText,
         conversionUpsellAcceptButtonIcon, conversionUpsellButton, conversionUpsellTitleText);

void UserEventCompleteDialog::Populate(std::shared_ptr<Options> options) {
    m_options = std::move(options);
}
void UserEventCompleteDialog::OnClosed() {
    BaseDialog::OnClosed();
}
