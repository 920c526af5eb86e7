/*
 * Builds the dialog that offers the stackable ad bonus and keeps its timer current.
 * DisplayStackableAdsDialog gathers texts and options, opens a dialog or takes the one it is
 * given, and hands them to Populate, which fills the widgets and lets OnUpdate start refreshing
 * the timer. An accepted offer leads through a video, or straight to the rewards for a subscriber,
 * into OnAdWatchComplete, which refills the same dialog. The timer reads ABILITY_NAME while the
 * view count reads the configured reward's ability, so both must name the same one.
 */
#include "ads/stackable/StackableAdsDialog.h"

#include "ads/videos/RewardVideoManager.h"
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/util/ColorUtil.h"
#include "production/boosts/AbilityManager.h"
#include "production/rewards/AbilityReward.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/ShopManager.h"
#include "shop/interstitials/SubscriptionCategoryInterstitialDialog.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "shop/views/ShopCategoryUIHelper.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(StackableAdsDialog, ConfirmDialog, rewardText, timerText, upsellText, upsellButtonText, continueButton,
         goVIPButton, progressBar, animator, OnStoreButtonClick, OnContinueButtonClick, OnGoVIPButtonClick);

namespace {

constexpr const char* SKIP_ADS_GROUP = "SkipAds";
constexpr const char* AD_ACTIVATED = "AdActivated";
constexpr const char* UPSELL_CATEGORY = "Workers";
/// What the message promises. The texts name the bonus as it is tuned, not as a reward reads.
constexpr int BONUS_DURATION = 14400;

// Asked anew at each use, so a subscription that starts while the dialog is open counts at the
// next click or refill.
bool SkipsAds() {
    return SubscriptionManager::instance().IsSubscriptionInGroupActive(SKIP_ADS_GROUP);
}

// Takes the first ability among the video's rewards, passing over null entries and rewards of
// other kinds. A null result, for an unknown video or one without an ability, keeps the dialog
// from being opened or refilled.
std::shared_ptr<const AbilityReward> GetStackableAbilityReward() {
    const auto video = RewardVideoManager::instance().GetRewardVideoConfig(StackableAdsDialog::AD_VIDEO_NAME);
    if (!video)
        return nullptr;
    for (const auto& reward : video->rewards)
        if (reward)
            if (auto ability = std::dynamic_pointer_cast<const AbilityReward>(reward))
                return ability;
    return nullptr;
}

void ShowButton(const Ref<Button>& button, bool active) {
    if (button)
        button->node().SetActive(active);
}

} // namespace

void StackableAdsDialog::SetAcceptButton(Options& options) {
    LocalizationManager& texts = LocalizationManager::instance();
    const bool skipsAds = SkipsAds();
    options.acceptButtonIconSprite =
        SpriteManager::instance().LoadPrefixedSprite("ButtonIcon_", skipsAds ? "SkipAd" : "WatchAd");
    options.acceptButtonText = texts.GetText(skipsAds ? "ConfirmMessage_SkipAd" : "ConfirmMessage_StackableAdCTA");
}

StackableAdsDialog* DialogHelper::DisplayStackableAdsDialog(bool rewatchAdFlow, bool hideCurrentDialog,
                                                            StackableAdsDialog* dialogToRefresh) {
    const auto abilityReward = GetStackableAbilityReward();
    if (!abilityReward)
        return nullptr;
    StackableAdsDialog* dialog = dialogToRefresh;
    // The hideCurrentDialog flag counts only for a new dialog; a refill ignores it.
    if (!dialog)
        dialog = ViewManager::instance().StackDialog<StackableAdsDialog>(hideCurrentDialog);
    if (!dialog)
        return nullptr;

    LocalizationManager& texts = LocalizationManager::instance();
    // The count follows the configured reward's duration, while the message states BONUS_DURATION:
    // retuning the reward changes the first but not the second.
    const int remaining =
        AbilityManager::instance().GetRemainingActivations(abilityReward->abilityName, abilityReward->duration);
    // An exhausted count wins over the rewatch flag: 0 remaining gives the NoAdViewsRemaining text
    // even after a view, while 2 remaining gives ViewAdAgain or ViewAd, as the flag says.
    const char* messageKey = remaining <= 0  ? "ConfirmMessage_NoAdViewsRemaining"
                             : rewatchAdFlow ? "ConfirmMessage_ViewAdAgain"
                                             : "ConfirmMessage_ViewAd";
    auto options = std::make_shared<StackableAdsDialog::Options>();
    options->titleText = texts.GetText("ConfirmTitle_StackableAdDialog");
    options->messageText = texts.GetText(messageKey, {{"multiplier", texts.GetText("StackableAdMultiplier")},
                                                      {"duration", texts.FormatTime(BONUS_DURATION, 2, false, false)},
                                                      {"adsRemaining", std::to_string(remaining)}});
    options->closeButtonVisible = true;
    StackableAdsDialog::SetAcceptButton(*options);
    if (SkipsAds()) {
        options->showGoVIPButton = false;
    } else {
        const auto subscriptions = ShopManager::instance().GetShopCategoryConfig("Subscription");
        options->showGoVIPButton = ShopCategoryUIHelper::IsActiveShopCategory(subscriptions.get());
    }
    dialog->Populate(options, remaining <= 0);
    BaseBehaviour::SetText(dialog->rewardText.get(), texts.GetText("ConfirmMessage_StackableAdReward"));
    return dialog;
}

void StackableAdsDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options, bool showContinueButton) {
    if (!options)
        return Log::Error("Failed to populate StackableAdsDialog, options was null.");
    // Remembered for Refresh, which refills the dialog without counting the views again.
    m_showContinueButton = showContinueButton;
    const auto* own = dynamic_cast<const Options*>(options.get());
    // Read before the options are moved into the base class, because the pointer is empty
    // afterwards. Options of the plain base type hide the VIP button.
    const bool showGoVIPButton = own && own->showGoVIPButton;
    ConfirmDialog::Populate(std::move(options));

    // With no view left, only the continue button remains: no further video starts from here.
    if (showContinueButton) {
        // Hidden only after the base class has filled the dialog, so that nothing it does to these
        // buttons can bring them back.
        ShowButton(acceptButton, false);
        ShowButton(cancelButton, false);
    }
    ShowButton(continueButton, showContinueButton);

    LocalizationManager& texts = LocalizationManager::instance();
    const std::string workers = texts.GetResourceName(UPSELL_CATEGORY);
    SetText(upsellText.get(),
            texts.GetText("ConfirmMessage_StackableAdUpsellWithReplacements", {{"resource", workers}}));
    SetText(upsellButtonText.get(), texts.GetText("StackableAdDialog_Shop"));
    if (acceptButtonIcon)
        acceptButtonIcon->node().SetActive(true);
    if (progressBar) {
        progressBar->SetMaxValue(AbilityManager::instance().GetMaxDuration(ABILITY_NAME));
        // RefreshTimerText below moves the bar only while the bonus runs, so the zero for an idle
        // bonus has to be set here.
        progressBar->SetCurrentValue(0);
    }
    ShowButton(goVIPButton, showGoVIPButton);
    RefreshTimerText();
    // Set last: until a first Populate has come this far, OnUpdate leaves the timer alone.
    m_initialized = true;
}

// Changes the held options in place and populates from them again, so the title and message stay
// as they were built. Without options of this dialog's own type it does nothing.
void StackableAdsDialog::Refresh() {
    const auto own = std::dynamic_pointer_cast<Options>(options());
    if (!own)
        return;
    SetAcceptButton(*own);
    own->showGoVIPButton = !SkipsAds();
    Populate(own, m_showContinueButton);
}

void StackableAdsDialog::RefreshTimerText() {
    if (!timerText)
        return;
    const int remaining = AbilityManager::instance().GetDurationRemaining(ABILITY_NAME);
    const bool running = remaining > 0;
    if (running) {
        timerText->SetText(LocalizationManager::instance().GetText(
            "BonusTimeRemaining", {{"formattedTime", LocalizationManager::instance().FormatTime(remaining, 3)}}));
        if (progressBar)
            progressBar->SetCurrentValue(remaining);
    } else {
        // The empty bar says what it holds.
        LocalizationManager& texts = LocalizationManager::instance();
        timerText->SetText(texts.GetText(
            "BonusTimeEmpty", {{"max", texts.FormatTime(AbilityManager::instance().GetMaxDuration(ABILITY_NAME), 2)}}));
    }
    // The animator and the reward's colour are written whether the bonus runs or not, so the look
    // also turns back when the time runs out while the dialog is open.
    if (animator)
        animator->SetBool(AD_ACTIVATED, running);
    if (rewardText)
        rewardText->color = running ? ColorUtil::HexToColor(ACTIVE_REWARD_COLOR) : Color::White();
}

void StackableAdsDialog::OnUpdate() {
    ConfirmDialog::OnUpdate();
    if (m_refresh.Every(UPDATE_INTERVAL) && m_initialized)
        RefreshTimerText();
}

// Buttons

void StackableAdsDialog::OnAcceptButtonClick() {
    // A subscriber gets the rewards at once and goes on as after a watched video. The grant comes
    // first because the refill reads the remaining time and views.
    if (SkipsAds()) {
        RewardVideoManager::instance().GrantVideoRewards(AD_VIDEO_NAME);
        return OnAdWatchComplete(AD_VIDEO_NAME, true);
    }
    auto economyEvent = std::make_shared<Vazorodo::EconomyAnalyticsEvent>("AdReward", std::string(), "StackableAd");
    // If the video is refused, the callback never runs: the dialog stays as it was and no event is
    // tracked. Once a video has started, its end refills the dialog whatever the outcome, but only
    // a watched view is tracked.
    RewardVideoManager::instance().TryDisplayRewardVideo(
        AD_VIDEO_NAME, Guard([this, economyEvent](const std::string& videoName, bool success) {
            OnAdWatchComplete(videoName, success);
            if (success)
                Vazorodo::AnalyticsHelper::TrackEvent(*economyEvent);
        }),
        "Stackable_ads");
}

void StackableAdsDialog::OnAdWatchComplete(const std::string& /*videoName*/, bool /*success*/) {
    // The crier calls only while a boost runs: a video closed early before any view leaves the first words.
    const bool running = AbilityManager::instance().GetDurationRemaining(ABILITY_NAME) > 0;
    DialogHelper::DisplayStackableAdsDialog(running, true, this);
}

void StackableAdsDialog::OnStoreButtonClick() {
    // The crier comes back when the player leaves the shop.
    DialogHelper::DisplayShopScreenWithDialogProxy(UPSELL_CATEGORY, className(), "visit_shop");
}

void StackableAdsDialog::OnContinueButtonClick() {
    ConfirmDialog::OnCloseButtonClick();
}

void StackableAdsDialog::OnGoVIPButtonClick() {
    // The offer is given the same group that SkipsAds tests, so Refresh can notice a subscription
    // bought there and switch the accept button.
    DialogHelper::DisplaySubscriptionCategoryInterstitialDialog(className(), Guard(&StackableAdsDialog::Refresh), true,
                                                                std::vector<std::string>{SKIP_ADS_GROUP});
}
