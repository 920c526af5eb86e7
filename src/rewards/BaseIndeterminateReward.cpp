#include "rewards/BaseIndeterminateReward.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "rewards/RewardHelper.h"
#include "rewards/views/RewardsNarratorDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"

DESCRIBE(BaseIndeterminateReward, BaseReward, infoKey);

std::string BaseIndeterminateReward::Summarize() const {
    if (m_rewards)
        return RewardHelper::SummarizeRewards(*m_rewards);
    Log::Warning("Cannot summarize; reward has not been applied yet.");
    return {};
}

void BaseIndeterminateReward::DisplayInfo() {
    if (infoKey.empty())
        return;
    auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->messageText =
        LocalizationManager::instance().GetPrefixedText("RewardInfo_", infoKey, GetLocalizationReplacements(1));
    if (options->messageText.empty())
        return;
    options->acceptButtonIconSprite = GetIcon();
    options->narratorOptions = CommonNarrator::FENNICK_HAPPY;
    DialogHelper::DisplayNarratorAlertDialog(options);
}

void BaseIndeterminateReward::DisplayMessage() {
    if (m_rewards)
        DialogHelper::DisplayPurchaseCompleteDialog(*m_rewards);
    else
        Log::Warning("Cannot display message; reward has not been applied yet.");
}

bool BaseIndeterminateReward::Report(Rewards granted) {
    m_rewards = std::move(granted);
    return !m_rewards->empty();
}

void BaseIndeterminateReward::AdoptOutcomes(const BaseIndeterminateReward& first,
                                            const BaseIndeterminateReward& second) {
    if (!first.m_rewards && !second.m_rewards)
        return;
    m_rewards = first.m_rewards.value_or(Rewards());
    RewardHelper::Append(*m_rewards, second.m_rewards.value_or(Rewards()));
}
