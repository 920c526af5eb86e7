/*
 * Plays the move from the player's old tier to the new one and words the result. Populate hides
 * the accept button, creates the rankup view from its prefab and gives it three callbacks: the
 * start shows the old tier's title, the swap shows the new tier's title and message, and the end
 * brings the button back. Every path that can't play the move must show the button itself.
 */
#include "events/views/UserEventCompletedTierUpdateDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "events/leaderboards/views/LeaderboardTierRankup.h"
#include "framework/util/ConvertUtil.h"
#include "framework/util/StringUtil.h"

DESCRIBE(UserEventCompletedTierUpdateDialog, ConfirmDialog, tierTophyContainer, leaderboardTierRankupPrefab);

namespace {

std::string TierName(int tier) {
    return LocalizationManager::instance().GetText("TierName_" + std::to_string(tier));
}

} // namespace

StringMap<std::string> UserEventCompletedTierUpdateDialog::Replacements(const Options& options) {
    // The backend counts the rank from 0; the player reads the place, from 1, as the list and the results name it, and
    // the share of the group within which that place stands in whole percent, as the league's rewards page words it.
    // A player whom the group's count leaves out (one without marks, placed after it) still stands in the group.
    const int place = options.rank + 1;
    // Rank 24 in a group of 50 is place 25, a share of 0.5, so 50 percent. Rank 10 with a size of
    // 10 is place 11, so the size is raised to 11 and the share is 1. For ranks from 0 this also
    // keeps the divisor at 1 or more.
    const int size = std::max(options.size, place);
    const float share = std::min(1.0f, static_cast<float>(place) / static_cast<float>(size));
    const int percent = ConvertUtil::ToInt32(double(share * 100.0f), true);
    return {{"previous", TierName(options.previousTier)},
            {"current", TierName(options.currentTier)},
            {"rank", StringUtil::FormatInt(place)},
            {"size", StringUtil::FormatInt(size)},
            {"percent", StringUtil::FormatPercent(percent)}};
}

std::string UserEventCompletedTierUpdateDialog::GetCurrentRankMessageKey(const Options& options) {
    // A higher number is a higher tier: going from 3 to 2 picks the "Down" message, from 2 to 3
    // the "Up" one.
    const char* change = options.currentTier == options.previousTier  ? "_CurrentRank"
                         : options.currentTier < options.previousTier ? "_CurrentRankDown"
                                                                      : "_CurrentRankUp";
    return "ConfirmMessage_UserEventCompletedTierUpdateDialog" + std::string(change);
}

void UserEventCompletedTierUpdateDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(options);
    if (!options)
        return;
    SetActive(acceptButton, false, true);
    // Plain confirm options fail this cast. The button then returns and the dialog stays as the
    // base filled it.
    dialogOptions = std::dynamic_pointer_cast<Options>(options);
    if (!dialogOptions)
        return SetActive(acceptButton, true, true);
    if (!leaderboardTierRankupPrefab || !tierTophyContainer) {
        SetActive(acceptButton, true, true);
        return Log::Warning("Failed to display LeaderboardTierRankup; leaderboardTierRankupPrefab is not set");
    }
    auto* rankup = leaderboardTierRankupPrefab.Instantiate<LeaderboardTierRankup>(tierTophyContainer.get());
    if (!rankup) {
        SetActive(acceptButton, true, true);
        return Log::Warning("Failed to display LeaderboardTierRankup; leaderboardTierRankupInstance is not set");
    }
    // The callbacks read dialogOptions, so it must be set before this call.
    rankup->Populate(dialogOptions->previousTier, dialogOptions->currentTier, Guard([this] { OnRankupStart(); }),
                     Guard([this] { OnRankupSwap(); }), Guard([this] { SetActive(acceptButton, true, true); }));
}

void UserEventCompletedTierUpdateDialog::OnRankupStart() {
    SetActive(acceptButton, false, true);
    // The message stays hidden from here until the swap, which shows it with the new tier's text.
    SetActive(messageText ? &messageText->node() : nullptr, false, true);
    SetTitleText(TierName(dialogOptions->previousTier));
    SetText(messageText,
            LocalizationManager::instance().GetText("ConfirmMessage_UserEventCompletedTierUpdateDialog_PreviousRank",
                                                    Replacements(*dialogOptions)));
}

void UserEventCompletedTierUpdateDialog::OnRankupSwap() {
    SetActive(messageText ? &messageText->node() : nullptr, true, true);
    SetTitleText(TierName(dialogOptions->currentTier));
    SetText(messageText, LocalizationManager::instance().GetText(GetCurrentRankMessageKey(*dialogOptions),
                                                                 Replacements(*dialogOptions)));
}
