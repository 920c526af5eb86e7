#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "ui/dialogs/ConfirmDialog.h"

class IReward;
class IVideoOfferConfig;
class InteractableDoober;

/// Opened after a tap on the pigeon: watch a video to receive its loot again, multiplied.
class AdHocSoftCurrencyConfirmDialog : public ConfirmDialog {
public:
    struct Options : ConfirmDialog::Options {
        bool showGoVIPButton = false;
    };

    void Populate(std::shared_ptr<ConfirmDialog::Options> options, std::vector<std::shared_ptr<IReward>> rewards,
                  std::shared_ptr<IVideoOfferConfig> videoOfferConfig, InteractableDoober* doober);
    /// Back to the offer as the player's subscriptions now say, unless the video has already paid.
    void Refresh();
    void RefreshDialogLayout();

    void OnAcceptButtonClick() override;
    void OnCancelButtonClick() override;
    void OnGoVIPButtonClick();

    bool videoRewardSuccess() const { return m_videoRewardSuccess; }
    const std::vector<std::shared_ptr<IReward>>& multipliedRewards() const { return m_multipliedRewards; }
    /// The amount shown in `rewardText` just now.
    double currentAmount() const { return m_currentAmount; }

    Ref<Label> initialRewardText;
    Ref<Label> multipliedRewardText;
    Ref<Label> rewardText;
    Ref<Label> multiplierText;
    std::vector<Ref<Image>> rewardResourceIcons;
    Ref<Image> multiplierDisplay;
    Ref<Node> rewardPreviewDisplay;
    Ref<Node> rewardDisplay;
    /// Where a copy of the tapped pigeon sits.
    Ref<Node> dooberContainer;
    Ref<Button> goVIPButton;

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void OnVideoRewardSuccess();
    void CountTo(double amount);

    std::vector<std::shared_ptr<IReward>> m_rewards;
    std::vector<std::shared_ptr<IReward>> m_multipliedRewards;
    std::shared_ptr<IVideoOfferConfig> m_videoOfferConfig;
    bool m_videoRewardSuccess = false;
    double m_startAmount = 0;
    double m_currentAmount = 0;
    double m_endAmount = std::numeric_limits<double>::lowest();
    Tween m_amountTweenDescr;
    Ref<Node> m_dooberInstance;
    Ref<InteractableDoober> m_doober;
};
