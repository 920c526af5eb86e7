#pragma once

#include "engine/scene/Throttle.h"
#include "ui/dialogs/ConfirmDialog.h"

class Animator;
class ProgressBarBehaviour;

/// States the stackable ad bonus, how many more views fit, and the time left; offers the view (or its rewards without
/// a video, for a "SkipAds" subscriber), the shop's workers and the subscription.
class StackableAdsDialog : public ConfirmDialog {
public:
    static constexpr float UPDATE_INTERVAL = 1;
    static constexpr const char* AD_VIDEO_NAME = "StackableAdVideoReward";
    static constexpr const char* ABILITY_NAME = "AdInvestmentBonus";
    static constexpr const char* ACTIVE_REWARD_COLOR = "0EF106";

    struct Options : ConfirmDialog::Options {
        bool showGoVIPButton = false;
    };

    void Populate(std::shared_ptr<ConfirmDialog::Options> options, bool showContinueButton);
    /// After the subscription offer closes: the accept button follows the subscription.
    void Refresh();
    void RefreshTimerText();

    void OnAcceptButtonClick() override;
    void OnAdWatchComplete(const std::string& videoName, bool success);
    void OnStoreButtonClick();
    void OnContinueButtonClick();
    void OnGoVIPButtonClick();

    Ref<Label> rewardText;
    Ref<Label> timerText;
    Ref<Label> upsellText;
    Ref<Label> upsellButtonText;
    Ref<Button> continueButton;
    Ref<Button> goVIPButton;
    Ref<ProgressBarBehaviour> progressBar;
    /// With the boolean "AdActivated".
    Ref<Animator> animator;

    /// The accept button's icon and text, for a view or for the rewards without one.
    static void SetAcceptButton(Options& options);

protected:
    void OnUpdate() override;

private:
    bool m_initialized = false;
    Throttle m_refresh;
    bool m_showContinueButton = false;
};

namespace DialogHelper {

/// Opens the dialog, or refills `dialogToRefresh` in place. Null when the video "StackableAdVideoReward" grants no
/// ability.
StackableAdsDialog* DisplayStackableAdsDialog(bool rewatchAdFlow, bool hideCurrentDialog,
                                              StackableAdsDialog* dialogToRefresh = nullptr);

} // namespace DialogHelper
