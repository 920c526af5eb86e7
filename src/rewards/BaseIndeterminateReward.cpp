/*
 * Handles rewards whose content is known only after they were granted. A subclass's Grant passes
 * its result to Report, which fills the outcome; summaries and messages then read it from the
 * grant rather than from the reward. Without an outcome they log a warning.
 */
#include "rewards/BaseIndeterminateReward.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "rewards/RewardHelper.h"
#include "rewards/views/RewardsNarratorDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"

DESCRIBE(BaseIndeterminateReward, BaseReward, infoKey);

std::string BaseIndeterminateReward::Summarize() const {
    Log::Warning("Cannot summarize; reward has not been applied yet.");
    return {};
}

std::string BaseIndeterminateReward::SummarizeGrant(const RewardGrant& grant) const {
    // An outcome that is present but empty still counts as decided, and is summarized without a
    // warning.
    if (grant.outcome)
        return RewardHelper::SummarizeRewards(*grant.outcome);
    Log::Warning("Cannot summarize; reward has not been applied yet.");
    return {};
}

void BaseIndeterminateReward::DisplayInfo() const {
    if (infoKey.empty())
        return;
    auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->messageText =
        LocalizationManager::instance().GetPrefixedText("RewardInfo_", infoKey, GetLocalizationReplacements(1));
    // A key without any text opens no dialog, rather than an empty one.
    if (options->messageText.empty())
        return;
    options->acceptButtonIconSprite = GetIcon();
    options->narratorOptions = CommonNarrator::FENNICK_HAPPY;
    DialogHelper::DisplayNarratorAlertDialog(options);
}

void BaseIndeterminateReward::DisplayMessage(const RewardGrant& grant) const {
    if (grant.outcome)
        DialogHelper::DisplayPurchaseCompleteDialog(grant.OutcomeRewards());
    else
        Log::Warning("Cannot display message; reward has not been applied yet.");
}

bool BaseIndeterminateReward::Report(Outcome& outcome, RewardGrants granted) {
    // The outcome is set even for an empty list, so "decided on nothing" stays distinct from "not
    // decided". The result is then false, which Apply records as refused.
    outcome = std::move(granted);
    return !outcome->empty();
}

bool BaseIndeterminateReward::Report(Outcome& outcome, const Rewards& given) {
    RewardGrants granted;
    // Null entries are skipped: a reward and a null make one grant and give true, while a lone
    // null gives false.
    for (const auto& reward : given)
        if (reward)
            granted.push_back(RewardGrant::Given(reward));
    return Report(outcome, std::move(granted));
}
