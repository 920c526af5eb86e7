/*
 * Answers a tap on a board ad button by opening the confirm dialog for its video offer, with texts
 * that fit the game mode and the video's worker reward. The offer must be set beforehand; until
 * then a tap does nothing.
 */
#include "ads/adhoc/views/AdHocAdGameboardButton.h"

#include <fmt/core.h>

#include "ads/adhoc/config/AdHocOfferConfig.h"
#include "ads/adhoc/views/AdHocUpgradeCurrencyConfirmDialog.h"
#include "ads/videos/RewardVideoManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameModeRecord.h"
#include "rewards/RewardHelper.h"
#include "ui/core/ViewManager.h"
#include "ui/doobers/DooberConfig.h"

DESCRIBE(AdHocAdGameboardButton, Component, tutorialPointerTarget, OnClick);

void AdHocAdGameboardButton::OnClick() {
    if (!m_offerConfig)
        return;
    Replacements replacements;
    // Only the worker amount enters the texts. Without a video or a worker reward, "summary" is
    // not replaced and the dialog opens all the same.
    if (const auto video = RewardVideoManager::instance().GetRewardVideoConfig(m_offerConfig->GetRewardVideoName())) {
        const StringMap<double> amounts = RewardHelper::GetResourceRewardAmounts(video->rewards);
        if (const auto workers = amounts.find(DooberName::WORKERS); workers != amounts.end())
            replacements["summary"] = fmt::format("{}", workers->second);
    }

    // Outside the default mode each text key gets the suffix, as in
    // "ConfirmMessage_ViewAdHocUpgradeCurrencyAdTitleEvent", so a new text needs both keys.
    const bool mainGame = GameModeRecord::current().gameMode == GameMode::Default;
    const std::string suffix = mainGame ? "" : "Event";
    LocalizationManager& texts = LocalizationManager::instance();
    auto options = std::make_shared<AdHocUpgradeCurrencyConfirmDialog::Options>();
    options->closeButtonVisible = true;
    options->titleText = texts.GetText("ConfirmMessage_ViewAdHocUpgradeCurrencyAdTitle" + suffix, replacements);
    options->messageText = texts.GetText("ConfirmMessage_ViewAdHocUpgradeCurrencyAdMessage" + suffix, replacements);
    AdHocVideoDialogOptions::FillAcceptButton(*options, options->showGoVIPButton);

    if (auto* dialog = ViewManager::instance().StackDialog<AdHocUpgradeCurrencyConfirmDialog>(true)) {
        dialog->Populate(options, m_offerConfig);
        BaseBehaviour::SetText(dialog->rewardText,
                               texts.GetText("ConfirmMessage_ViewAdHocUpgradeCurrencyAdReward" + suffix, replacements),
                               true);
    }
    // Raised even when no dialog could be stacked, so listeners learn of the tap, not of an open
    // dialog.
    onAdHocAdButtonClickEvent(*this);
}
