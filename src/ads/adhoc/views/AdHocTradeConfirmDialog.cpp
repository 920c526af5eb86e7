#include "ads/adhoc/views/AdHocTradeConfirmDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(AdHocTradeConfirmDialog, ConfirmDialog, costIcon, costPrefabContainer, costText, rewardIcon, rewardText);

void AdHocTradeConfirmDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options,
                                       std::shared_ptr<AdHocTradeOfferConfig> offerConfig) {
    m_offerConfig = std::move(offerConfig);
    ConfirmDialog::Populate(std::move(options));
}

void AdHocTradeConfirmDialog::OnAcceptButtonClick() {}
void AdHocTradeConfirmDialog::OnCancelButtonClick() {}
void AdHocTradeConfirmDialog::OnCloseButtonClick() {}
