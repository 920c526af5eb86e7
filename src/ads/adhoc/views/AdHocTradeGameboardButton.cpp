/*
 * Turns a tap on the board's trade button into a filled confirm dialog. OnClick builds the
 * localized texts from the offer stored by Populate, stacks the dialog, hands it the options and
 * the same offer, and then raises the click event.
 */
#include "ads/adhoc/views/AdHocTradeGameboardButton.h"

#include "ads/adhoc/config/AdHocTradeOfferConfig.h"
#include "ads/adhoc/views/AdHocTradeConfirmDialog.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "ui/core/ViewManager.h"

DESCRIBE(AdHocTradeGameboardButton, Component, tutorialPointerTarget, OnClick);

void AdHocTradeGameboardButton::OnClick() {
    // Without an offer a tap does nothing, and the event is not raised either.
    if (!m_offerConfig)
        return;
    const Replacements replacements = {{"resource1", m_offerConfig->LocalizeCostName()},
                                       {"resource2", m_offerConfig->LocalizeRewardName()},
                                       {"cost", m_offerConfig->LocalizeCostDescription(1)},
                                       {"reward", m_offerConfig->LocalizeRewardDescription(1)}};
    LocalizationManager& texts = LocalizationManager::instance();
    auto options = std::make_shared<ConfirmDialog::Options>();
    options->titleText = texts.GetPrefixedText("ConfirmTitle_", "AdHocTradeConfirmDialog", replacements);
    options->messageText = texts.GetPrefixedText("ConfirmMessage_", "AdHocTradeConfirmDialog", replacements);
    options->closeButtonVisible = true;
    // Stacking may yield no dialog, in which case populating is skipped. The event below is raised
    // all the same.
    if (auto* dialog = ViewManager::instance().StackDialog<AdHocTradeConfirmDialog>(true))
        dialog->Populate(options, m_offerConfig);
    onAdHocTradeButtonClickEvent(*this);
}
