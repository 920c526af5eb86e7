/*
 * Offers a video's rewards for watching it, or for a single tap by a holder of the SkipAds
 * subscription. Both ways meet in OnVideoRewardSuccess, which shows the rewards flying, dismisses
 * the offer and closes; m_rewarded keeps it from running twice. FillAcceptButton is shared with
 * the soft currency dialog and must be run on the options before Populate shows them, as Refresh
 * does after a visit to the subscription dialog.
 */
#include "ads/adhoc/views/AdHocUpgradeCurrencyConfirmDialog.h"

#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/videos/RewardVideoManager.h"
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/RewardHelper.h"
#include "rewards/RewardInterfaces.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/ShopManager.h"
#include "shop/interstitials/SubscriptionCategoryInterstitialDialog.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "shop/views/ShopCategoryUIHelper.h"
#include "ui/core/ViewManager.h"

DESCRIBE(AdHocUpgradeCurrencyConfirmDialog, ConfirmDialog, rewardText, rewardResourceIcon, goVIPButton,
         OnGoVIPButtonClick);

namespace {

constexpr const char* SKIP_ADS = "SkipAds";

bool HoldsSkipAds() {
    return SubscriptionManager::instance().IsSubscriptionInGroupActive(SKIP_ADS);
}

} // namespace

// The flag comes as a separate reference because each video dialog declares it in its own Options
// type, and the base options do not have it. The VIP button is offered only to players without
// SkipAds, and only while the "Subscription" shop category is active.
void AdHocVideoDialogOptions::FillAcceptButton(ConfirmDialog::Options& options, bool& showGoVIPButton) {
    const bool skipAds = HoldsSkipAds();
    options.acceptButtonIconSprite =
        SpriteManager::instance().LoadPrefixedSprite("ButtonIcon_", skipAds ? "SkipAd" : "WatchAd");
    options.acceptButtonText =
        LocalizationManager::instance().GetText(skipAds ? "ConfirmMessage_SkipAd" : "ConfirmMessage_StackableAdCTA");
    const auto subscriptions = ShopManager::instance().GetShopCategoryConfig("Subscription");
    showGoVIPButton = !skipAds && ShopCategoryUIHelper::IsActiveShopCategory(subscriptions.get());
}

void AdHocUpgradeCurrencyConfirmDialog::Populate(std::shared_ptr<Options> options,
                                                 std::shared_ptr<IVideoOfferConfig> offerConfig) {
    if (!options)
        return Log::Error("Failed to populate AdHocUpgradeCurrencyConfirmDialog, options was null.");
    // Read before the options are moved into the base call, after which the pointer is null.
    const bool showGoVIPButton = options->showGoVIPButton;
    ConfirmDialog::Populate(std::move(options));
    m_offerConfig = std::move(offerConfig);

    // The icon comes from a resource reward of the offer's video. If the video or such a reward is
    // missing, the sprite stays as it was.
    if (rewardResourceIcon && m_offerConfig) {
        const auto video = RewardVideoManager::instance().GetRewardVideoConfig(m_offerConfig->GetRewardVideoName());
        const auto reward = video ? RewardHelper::GetReward<IResourceReward>(video->rewards) : nullptr;
        if (reward)
            rewardResourceIcon->sprite = SpriteManager::instance().GetResourceIcon(reward->GetResourceName());
    }
    SetActive(acceptButton, true);
    SetActive(goVIPButton, showGoVIPButton, true);
}

// Changes the dialog's options in place and populates again with the kept offer. It does nothing
// while closing or when the options are of another type.
void AdHocUpgradeCurrencyConfirmDialog::Refresh() {
    auto options = std::dynamic_pointer_cast<Options>(this->options());
    if (closing() || !options)
        return;
    AdHocVideoDialogOptions::FillAcceptButton(*options, options->showGoVIPButton);
    Populate(options, m_offerConfig);
}

void AdHocUpgradeCurrencyConfirmDialog::OnAcceptButtonClick() {
    if (closing() || m_rewarded)
        return;
    // The subscription is asked for at the tap, not taken from the button's text, so one gained
    // since the last refresh counts. No config for the video means no grant, just a close.
    if (HoldsSkipAds()) {
        RewardVideoManager& videos = RewardVideoManager::instance();
        const auto video = m_offerConfig ? videos.GetRewardVideoConfig(m_offerConfig->GetRewardVideoName()) : nullptr;
        if (!video)
            return Close(true);
        videos.GrantVideoRewards(video->name);
        return OnVideoRewardSuccess(video->rewards);
    }

    // Held by a shared pointer because the callback runs after this method may have returned. The
    // event is tracked on the video path alone, not on the skip path.
    auto economyEvent = std::make_shared<Vazorodo::EconomyAnalyticsEvent>("AdReward", "", "AdHocUpgradeCurrencyAd");
    const bool playing = AdHocRewardManager::instance().TryWatchAdHocVideoForReward(
        m_offerConfig, Guard([this, economyEvent](const std::vector<std::shared_ptr<IReward>>& rewards) {
            OnVideoRewardSuccess(rewards);
            Vazorodo::AnalyticsHelper::TrackEvent(*economyEvent);
        }),
        Guard([this](const std::string& /*message*/) { Close(true); }));
    // A video that is refused calls neither back.
    if (!playing)
        Close(true);
}

// The rewards have been granted by now; this step shows them and ends the offer. An empty list is
// logged and closes the dialog without setting m_rewarded or dismissing the offer.
void AdHocUpgradeCurrencyConfirmDialog::OnVideoRewardSuccess(const std::vector<std::shared_ptr<IReward>>& rewards) {
    if (m_rewarded)
        return;
    if (rewards.empty()) {
        Log::Error("Failed to process {}.onVideoRewardSuccess; rewards is not set", className());
        return Close(true);
    }
    // Set before anything is shown, so that a further call or tap returns early.
    m_rewarded = true;
    ViewManager::instance().AddDoobers(RewardHelper::GetDooberConfigs(rewards, &root()), 0.25f);
    if (!m_offerConfig) {
        Log::Error("Failed to process {}.onVideoRewardSuccess; m_offerConfig is not set", className());
        return Close(true);
    }
    AdHocRewardManager::instance().DismissAdHocReward(m_offerConfig->GetName());
    Close(true);
}

// Closes without dismissing the offer, unlike the close button.
void AdHocUpgradeCurrencyConfirmDialog::OnCancelButtonClick() {
    if (!closing())
        Close();
}

void AdHocUpgradeCurrencyConfirmDialog::OnCloseButtonClick() {
    if (closing())
        return;
    // For a holder of SkipAds the offer is not dismissed here, and closing is all that happens.
    if (m_offerConfig && !HoldsSkipAds())
        AdHocRewardManager::instance().DismissAdHocReward(m_offerConfig->GetName());
    Close();
}

// The dialog stays open beneath, and Refresh is handed over to bring its buttons up to date.
void AdHocUpgradeCurrencyConfirmDialog::OnGoVIPButtonClick() {
    if (closing())
        return;
    DialogHelper::DisplaySubscriptionCategoryInterstitialDialog(
        className(), Guard(&AdHocUpgradeCurrencyConfirmDialog::Refresh), true, std::vector<std::string>{SKIP_ADS});
}
