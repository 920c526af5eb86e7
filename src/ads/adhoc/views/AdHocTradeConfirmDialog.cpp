/*
 * Shows a trade offer's cost and reward and carries the trade out on accept. Populate keeps the
 * offer config, and the button handlers act on that kept config. Accepting trades through
 * AdHocRewardManager, cancelling just closes, and the close button also dismisses the offer. Each
 * handler does nothing once the dialog is closing, so a second tap cannot trade twice.
 */
#include "ads/adhoc/views/AdHocTradeConfirmDialog.h"

#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/adhoc/config/AdHocTradeOfferConfig.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/IReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/costs/ICost.h"
#include "ui/core/ViewManager.h"

DESCRIBE(AdHocTradeConfirmDialog, ConfirmDialog, costIcon, costPrefabContainer, costText, rewardIcon, rewardText);

void AdHocTradeConfirmDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options,
                                       std::shared_ptr<AdHocTradeOfferConfig> offerConfig) {
    ConfirmDialog::Populate(std::move(options));
    m_offerConfig = std::move(offerConfig);
    if (m_offerConfig) {
        // The cost is shown either as the offer's own view or as a plain icon. Without a
        // container, or when the offer yields no view, the icon takes its place.
        Node* costView = costPrefabContainer ? m_offerConfig->InstantiateCostPrefab(costPrefabContainer) : nullptr;
        if (costView)
            SetInteractable(costView, false);
        SetActive(costPrefabContainer, costView != nullptr, true);
        SetActive(costIcon, costView == nullptr, true);
        if (!costView)
            SetSprite(costIcon, m_offerConfig->GetCostIcon(), true);
        SetText(costText, m_offerConfig->LocalizeCostAmount(1), true);
        SetSprite(rewardIcon, m_offerConfig->GetRewardIcon(), true);
        SetText(rewardText, m_offerConfig->LocalizeRewardAmount(1), true);
    }
    SetActive(acceptButton, true);
}

void AdHocTradeConfirmDialog::OnAcceptButtonClick() {
    if (closing())
        return;
    // Declared outside the branch because it is told after Close, when the outcome is out of
    // scope. It stays empty without an offer, and the dialog then merely closes.
    std::optional<Refusal> refusal;
    if (m_offerConfig) {
        const TransactionOutcome outcome = AdHocRewardManager::instance().Trade(m_offerConfig);
        refusal = outcome.refusal;
        // Doobers are added for an executed trade, and only if the reward has a config for them.
        if (outcome.executed())
            if (const auto doober = RewardHelper::GetDooberConfig(m_offerConfig->GetReward()))
                ViewManager::instance().AddDoobers(*doober);
    }
    Close();
    // The offer is over either way; what kept it from paying is told.
    if (refusal)
        refusal->Tell();
}

void AdHocTradeConfirmDialog::OnCancelButtonClick() {
    if (!closing())
        Close();
}

// Unlike the cancel button, this gives the offer up by name before closing.
void AdHocTradeConfirmDialog::OnCloseButtonClick() {
    if (closing())
        return;
    if (m_offerConfig)
        AdHocRewardManager::instance().DismissAdHocReward(m_offerConfig->name);
    Close();
}
