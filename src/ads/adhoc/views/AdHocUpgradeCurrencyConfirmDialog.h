#pragma once

#include <memory>
#include <vector>

#include "ui/dialogs/ConfirmDialog.h"

class IReward;
class IVideoOfferConfig;

/// Offers the upgrade currency of the board's video button for watching a video.
class AdHocUpgradeCurrencyConfirmDialog : public ConfirmDialog {
public:
    struct Options : ConfirmDialog::Options {
        bool showGoVIPButton = false;
    };

    void Populate(std::shared_ptr<Options> options, std::shared_ptr<IVideoOfferConfig> offerConfig);
    /// Fills the accept button again, as the player's subscriptions now say, and shows the kept offer.
    void Refresh();

    void OnAcceptButtonClick() override;
    void OnCancelButtonClick() override;
    void OnCloseButtonClick() override;
    void OnGoVIPButtonClick();

    Ref<Label> rewardText;
    Ref<Image> rewardResourceIcon;
    Ref<Button> goVIPButton;

private:
    void OnVideoRewardSuccess(const std::vector<std::shared_ptr<IReward>>& rewards);

    std::shared_ptr<IVideoOfferConfig> m_offerConfig;
    /// Set once the offer has paid, so that nothing pays it again.
    bool m_rewarded = false;
};

namespace AdHocVideoDialogOptions {

/// The accept button of a video offer's dialog as the player's subscriptions say: a skip for one who holds "SkipAds",
/// a video with the way to the subscriptions otherwise.
void FillAcceptButton(ConfirmDialog::Options& options, bool& showGoVIPButton);

} // namespace AdHocVideoDialogOptions
