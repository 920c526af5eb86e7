#include "ads/adhoc/views/AdHocUpgradeCurrencyConfirmDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(AdHocUpgradeCurrencyConfirmDialog, ConfirmDialog, rewardText, rewardResourceIcon, goVIPButton,
         OnGoVIPButtonClick);

void AdHocUpgradeCurrencyConfirmDialog::Populate(std::shared_ptr<Options> options,
                                                 std::shared_ptr<IVideoOfferConfig> offerConfig) {
    m_offerConfig = std::move(offerConfig);
    ConfirmDialog::Populate(std::move(options));
}

void AdHocUpgradeCurrencyConfirmDialog::Refresh() {}
void AdHocUpgradeCurrencyConfirmDialog::OnAcceptButtonClick() {}
void AdHocUpgradeCurrencyConfirmDialog::OnCancelButtonClick() {}
void AdHocUpgradeCurrencyConfirmDialog::OnCloseButtonClick() {}
void AdHocUpgradeCurrencyConfirmDialog::OnGoVIPButtonClick() {}
void AdHocUpgradeCurrencyConfirmDialog::OnVideoRewardSuccess(const std::vector<std::shared_ptr<IReward>>&) {}

void AdHocVideoDialogOptions::FillAcceptButton(ConfirmDialog::Options&, bool& showGoVIPButton) {
    showGoVIPButton = false;
}
