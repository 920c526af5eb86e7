#pragma once

#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogHelper.h"

/// The tiers before and after an event. All 0 by default.
struct UserEventCompletedTierUpdateDialogOptions : ConfirmDialog::Options {
    int previousTier = 0;
    int currentTier = 0;
    int rank = 0;
    int size = 0;
};

/// The player's tier at the end of an event, moving from the old one to the new one. The accept button shows once
/// the move is over.
class UserEventCompletedTierUpdateDialog : public ConfirmDialog {
public:
    using Options = UserEventCompletedTierUpdateDialogOptions;

    void Populate(std::shared_ptr<ConfirmDialog::Options> options);

    /// The message's "previous", "current", "rank", "size" and "percent".
    static StringMap<std::string> Replacements(const Options& options);
    /// The message once the tiers have swapped: the same, down or up.
    static std::string GetCurrentRankMessageKey(const Options& options);

    Ref<Node> tierTophyContainer;
    Template leaderboardTierRankupPrefab;
    /// Set by nobody.
    std::string leaderboardName;

    std::shared_ptr<Options> dialogOptions;

private:
    void OnRankupStart();
    void OnRankupSwap();
};
