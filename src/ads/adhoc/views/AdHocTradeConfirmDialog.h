/*
 * Declares the trade dialog, which is populated with an offer after it is stacked and keeps that
 * offer for its button handlers.
 */
#pragma once

#include <memory>

#include "ui/dialogs/ConfirmDialog.h"

struct AdHocTradeOfferConfig;

/// Offers to trade worker cards for "Workers" at the board's trade button.
class AdHocTradeConfirmDialog : public ConfirmDialog {
public:
    void Populate(std::shared_ptr<ConfirmDialog::Options> options, std::shared_ptr<AdHocTradeOfferConfig> offerConfig);

    void OnAcceptButtonClick() override;
    void OnCancelButtonClick() override;
    void OnCloseButtonClick() override;

    Ref<Image> costIcon;
    Ref<Node> costPrefabContainer;
    Ref<Label> costText;
    Ref<Image> rewardIcon;
    Ref<Label> rewardText;

private:
    // Shared with the board's button; null until Populate has run.
    std::shared_ptr<AdHocTradeOfferConfig> m_offerConfig;
};
