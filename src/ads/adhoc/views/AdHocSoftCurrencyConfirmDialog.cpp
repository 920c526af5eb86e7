#include "ads/adhoc/views/AdHocSoftCurrencyConfirmDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/doobers/InteractableDoober.h"

DESCRIBE(AdHocSoftCurrencyConfirmDialog, ConfirmDialog, initialRewardText, multipliedRewardText, rewardText,
         multiplierText, rewardResourceIcons, multiplierDisplay, rewardPreviewDisplay, rewardDisplay, dooberContainer,
         goVIPButton, OnGoVIPButtonClick);

void AdHocSoftCurrencyConfirmDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options,
                                              std::vector<std::shared_ptr<IReward>> rewards,
                                              std::shared_ptr<IVideoOfferConfig> videoOfferConfig,
                                              InteractableDoober* doober) {
    m_rewards = std::move(rewards);
    m_videoOfferConfig = std::move(videoOfferConfig);
    m_doober = doober;
    ConfirmDialog::Populate(std::move(options));
}

void AdHocSoftCurrencyConfirmDialog::Refresh() {}
void AdHocSoftCurrencyConfirmDialog::RefreshDialogLayout() {}
void AdHocSoftCurrencyConfirmDialog::OnAcceptButtonClick() {}
void AdHocSoftCurrencyConfirmDialog::OnCancelButtonClick() {}
void AdHocSoftCurrencyConfirmDialog::OnGoVIPButtonClick() {}
void AdHocSoftCurrencyConfirmDialog::OnOpened() {
    ConfirmDialog::OnOpened();
}
void AdHocSoftCurrencyConfirmDialog::OnDestroy() {
    ConfirmDialog::OnDestroy();
}
void AdHocSoftCurrencyConfirmDialog::OnVideoRewardSuccess() {}
void AdHocSoftCurrencyConfirmDialog::CountTo(double) {}
