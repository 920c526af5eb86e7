/*
 * Runs the offer to multiply loot from a tapped pigeon, in two states told apart by
 * m_videoRewardSuccess. Populate stores the loot, works out its multiplied form and draws the
 * offer. Accepting leads to OnVideoRewardSuccess, at once for a holder of the SkipAds subscription
 * and through a video otherwise; that method grants the multiplied loot and redraws.
 * RefreshDialogLayout draws both states from the stored fields, so these must be set before it
 * runs. Coming back from the subscription dialog repeats Populate through Refresh, as long as the
 * video has not paid.
 */
#include "ads/adhoc/views/AdHocSoftCurrencyConfirmDialog.h"

#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/adhoc/views/AdHocUpgradeCurrencyConfirmDialog.h"
#include "ads/videos/RewardVideoManager.h"
#include "content/assets/SpriteManager.h"
#include "content/pools/AssetPoolManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtil.h"
#include "rewards/RewardHelper.h"
#include "shop/interstitials/SubscriptionCategoryInterstitialDialog.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "ui/doobers/InteractableDoober.h"

DESCRIBE(AdHocSoftCurrencyConfirmDialog, ConfirmDialog, initialRewardText, multipliedRewardText, rewardText,
         multiplierText, rewardResourceIcons, multiplierDisplay, rewardPreviewDisplay, rewardDisplay, dooberContainer,
         goVIPButton, OnGoVIPButtonClick);

namespace {

constexpr const char* SKIP_ADS = "SkipAds";
constexpr float COUNT_UP_SECONDS = 0.2f;

// Takes a null node and a node without a Canvas alike, so callers need not check whether a copy
// was loaded.
void SwitchOffSortOverride(Node* copy) {
    if (Canvas* canvas = copy ? copy->GetComponent<Canvas>() : nullptr)
        canvas->overrideSorting = false;
}

} // namespace

// Refresh calls this again with the stored values, so it has to bear repetition: the success flag
// goes back to false, the multiplied list is rebuilt and the pigeon's copy is kept. Without a
// videoOfferConfig the multiplied list stays empty and no offer time is started.
void AdHocSoftCurrencyConfirmDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options,
                                              std::vector<std::shared_ptr<IReward>> rewards,
                                              std::shared_ptr<IVideoOfferConfig> videoOfferConfig,
                                              InteractableDoober* doober) {
    // Null for plain ConfirmDialog options. The dialog is still filled then, but the VIP button is
    // left as it was and a warning is logged at the end.
    const auto ownOptions = std::dynamic_pointer_cast<Options>(options);
    ConfirmDialog::Populate(options);
    m_rewards = std::move(rewards);
    m_videoOfferConfig = std::move(videoOfferConfig);
    m_doober = doober;
    m_videoRewardSuccess = false;

    m_multipliedRewards.clear();
    if (m_videoOfferConfig) {
        Rewards repeated;
        // Multiplies by repetition: with a multiplier of 3, loot of 100 coins is appended three
        // times, which adds up to 300. A multiplier of 0 appends nothing.
        for (int i = 0; i < m_videoOfferConfig->GetBonusMultiplier(); ++i)
            RewardHelper::Append(repeated, m_rewards);
        m_multipliedRewards = RewardHelper::CombineRewards(repeated, false);
    }

    // The check on m_dooberInstance keeps a repeated Populate from taking a second copy out of the
    // pool.
    if (dooberContainer && doober && !m_dooberInstance) {
        m_dooberInstance = AssetPoolManager::instance().LoadAsset(doober->node().name());
        if (m_dooberInstance) {
            m_dooberInstance->SetParent(dooberContainer);
            m_dooberInstance->SetPosition({});
            m_dooberInstance->SetRotation(0);
            SwitchOffSortOverride(m_dooberInstance);
            // Only a picture here: a tap on it is no tap on the pigeon, and it keeps to the dialog's layer.
            if (auto* copy = m_dooberInstance->GetComponent<InteractableDoober>()) {
                copy->StopAllRoutines();
                SetInteractable(copy->button, false, true);
            }
        }
    }
    // Has to follow the building of m_multipliedRewards, since the layout reads the amounts of
    // both lists.
    RefreshDialogLayout();
    if (m_videoOfferConfig)
        AdHocRewardManager::instance().StartOfferTimeReward(m_videoOfferConfig->GetName());
    if (ownOptions)
        SetActive(goVIPButton, ownOptions->showGoVIPButton, true);
    else
        Log::Warning(
            "AdHocSoftCurrencyConfirmDialog should be populated using an AdHocSoftCurrencyConfirmDialog.Options "
            "instance.");
}

// Rewrites the dialog's own options in place, then populates with the same rewards, offer and
// pigeon. The success flag must be checked first: Populate resets it, and the loot could then be
// granted a second time.
void AdHocSoftCurrencyConfirmDialog::Refresh() {
    auto options = std::dynamic_pointer_cast<Options>(this->options());
    // Once the video has paid, the offer is over: nothing brings its accept button back.
    if (closing() || !options || m_videoRewardSuccess)
        return;
    AdHocVideoDialogOptions::FillAcceptButton(*options, options->showGoVIPButton);
    Populate(options, m_rewards, m_videoOfferConfig, m_doober);
}

// Repeats after the base's opening what Populate did to the copy, so that the copy stays in the
// dialog's layer even if its override came on again in between.
void AdHocSoftCurrencyConfirmDialog::OnOpened() {
    ConfirmDialog::OnOpened();
    SwitchOffSortOverride(m_dooberInstance);
}

void AdHocSoftCurrencyConfirmDialog::OnClosed() {
    // Out from under the dialog before it goes, so that the pool keeps it.
    if (m_dooberInstance)
        AssetPoolManager::instance().ReleaseAsset(m_dooberInstance);
    // The node belongs to the pool again from here on, so the dialog must not keep hold of it.
    m_dooberInstance = nullptr;
    ConfirmDialog::OnClosed();
}

// Draws the offer or the result, depending on m_videoRewardSuccess. One resource is shown, the
// first key of the granted amounts; further resources in the loot get no text or icon here.
void AdHocSoftCurrencyConfirmDialog::RefreshDialogLayout() {
    const StringMap<double> granted = RewardHelper::GetResourceRewardAmounts(m_rewards);
    const StringMap<double> multiplied = RewardHelper::GetResourceRewardAmounts(m_multipliedRewards);
    const std::string resource = granted.empty() ? std::string() : granted.begin()->first;
    const int bonus = m_videoOfferConfig ? m_videoOfferConfig->GetBonusMultiplier() : 0;
    LocalizationManager& texts = LocalizationManager::instance();
    const Replacements replacements = {{"bonusAmount", std::to_string(bonus)},
                                       {"resource", resource},
                                       {"resourceName", resource.empty() ? "" : texts.GetResourceName(resource)}};
    const double grantedAmount = ValueOr(granted, resource);
    const double multipliedAmount = ValueOr(multiplied, resource);

    SetActive(acceptButton, !m_videoRewardSuccess);
    SetActive(rewardPreviewDisplay, !m_videoRewardSuccess, true);
    SetActive(multiplierDisplay, m_videoRewardSuccess, true);
    SetActive(rewardDisplay, m_videoRewardSuccess, true);
    SetActive(cancelButton, true);
    // Once the reward is given there is nothing left to cancel: the one button closes.
    if (m_videoRewardSuccess)
        SetText(cancelButtonText, texts.GetText("Close"), true);

    if (!m_videoRewardSuccess) {
        SetText(messageText, texts.GetText("ConfirmMessage_ViewAdHocSoftCurrencyAdMessageOffer", replacements), true);
        if (!resource.empty())
            for (const Ref<Image>& icon : rewardResourceIcons)
                SetSprite(icon, SpriteManager::instance().GetResourceIcon(resource), true);
        // For loot of 100 and a multiplier of 3 the initial text and the reward text both say 100
        // and the multiplied text says 300.
        m_currentAmount = grantedAmount;
        SetText(initialRewardText, StringUtil::Abbreviate(grantedAmount), true);
        SetText(rewardText, StringUtil::Abbreviate(grantedAmount), true);
        SetText(multipliedRewardText, StringUtil::Abbreviate(multipliedAmount), true);
        return;
    }

    SetText(multiplierText, std::to_string(bonus) + "x", true);
    SetText(messageText, texts.GetText("ConfirmMessage_ViewAdHocSoftCurrencyAdMessageConfirm", replacements), true);
    // An empty map contains no key, so loot without a resource amount skips the count-up and
    // leaves the reward text alone.
    if (granted.contains(resource) && multiplied.contains(resource)) {
        m_startAmount = grantedAmount;
        CountTo(multipliedAmount);
    }
}

// Counts from m_startAmount, which the caller sets beforehand, to the given amount. It runs on
// unscaled time, so a paused or slowed game does not hold it up.
void AdHocSoftCurrencyConfirmDialog::CountTo(double amount) {
    m_endAmount = amount;
    // A count still running would go on writing to the same label, so it is stopped before the new
    // one starts.
    m_amountTweenDescr.Cancel();
    m_amountTweenDescr = Tween::Value(*this, 0, 1, COUNT_UP_SECONDS,
                                      [this](float t) {
                                          // The ends are taken as they are, so that the last text
                                          // is the exact amount. In between, a count from 100 to
                                          // 300 shows 150 at t = 0.25.
                                          m_currentAmount = t <= 0 ? m_startAmount
                                                            : t >= 1
                                                                ? m_endAmount
                                                                : m_startAmount + (m_endAmount - m_startAmount) * t;
                                          SetText(rewardText, StringUtil::Abbreviate(m_currentAmount), true);
                                      })
                             .Unscaled()
                             .OnComplete([this] {
                                 m_startAmount = m_endAmount;
                                 m_amountTweenDescr = {};
                             });
}

void AdHocSoftCurrencyConfirmDialog::OnAcceptButtonClick() {
    if (closing() || m_videoRewardSuccess)
        return;
    // A subscriber sees no video: its rewards are granted directly and the success step is called
    // by hand. If the video's config cannot be found, the dialog closes without granting.
    if (SubscriptionManager::instance().IsSubscriptionInGroupActive(SKIP_ADS)) {
        RewardVideoManager& videos = RewardVideoManager::instance();
        const auto video =
            m_videoOfferConfig ? videos.GetRewardVideoConfig(m_videoOfferConfig->GetRewardVideoName()) : nullptr;
        if (!video)
            return Close(true);
        videos.GrantVideoRewards(video->name);
        return OnVideoRewardSuccess();
    }
    // The rewards handed to the success callback are ignored, because the multiplied loot was
    // already worked out in Populate.
    const bool playing = AdHocRewardManager::instance().TryWatchAdHocVideoForReward(
        m_videoOfferConfig, Guard([this](const std::vector<std::shared_ptr<IReward>>&) { OnVideoRewardSuccess(); }),
        Guard([this](const std::string&) { Close(true); }));
    // A video that is refused calls neither back.
    if (!playing)
        Close(true);
}

void AdHocSoftCurrencyConfirmDialog::OnVideoRewardSuccess() {
    // The loot is multiplied once, and not for a dialog that has been closed meanwhile.
    if (m_videoRewardSuccess || closing())
        return;
    // Set before the grant and the redraw: it bars a second grant, and the layout reads it to
    // switch to the result.
    m_videoRewardSuccess = true;
    AdHocRewardManager::instance().GrantMultipliedLoot(m_multipliedRewards, m_videoOfferConfig);
    RefreshDialogLayout();
}

// Serves both states, since the same button reads "Close" after the reward. Either way the offer
// is dismissed by name before the dialog closes.
void AdHocSoftCurrencyConfirmDialog::OnCancelButtonClick() {
    if (closing())
        return;
    if (m_videoOfferConfig)
        AdHocRewardManager::instance().DismissAdHocReward(m_videoOfferConfig->GetName());
    Close();
}

void AdHocSoftCurrencyConfirmDialog::OnGoVIPButtonClick() {
    if (closing())
        return;
    // A paid dialog has nothing left to offer and closes first. An unpaid one stays open, and
    // Refresh then adapts its buttons to a subscription bought meanwhile.
    if (m_videoRewardSuccess)
        Close();
    DialogHelper::DisplaySubscriptionCategoryInterstitialDialog(
        className(), Guard(&AdHocSoftCurrencyConfirmDialog::Refresh), true, std::vector<std::string>{SKIP_ADS});
}
