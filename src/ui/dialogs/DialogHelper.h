#pragma once

#include "ui/core/ViewManager.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/narrator/NarratorConfirmDialog.h"

class DailyRewardMilestoneInfoDialog;
class DailyRewardStreakInfoDialog;
class DebugDialog;
class EventCraftingDialog;
class ExpeditionDialog;
class GameNewsDialog;
class InboxDialog;
class InvestmentUnlockDialog;
class LoadingDialog;
class PackRewards;
class PackRewardsPreviewDialog;
class ShopScreenProxyDialog;
class TimeWarpDialog;
class UserEventCompleteDialog;
class UserEventCompletedTierUpdateDialog;
class UserEventInfoDialog;
class UserEventMilestonesDialog;
class WelcomeBackDialog;
class WorkerConfig;
class WorkerInfoDialog;
class WorkerUpgradeDialog;
struct InvestmentConfig;
struct UserEventCompleteDialogOptions;
struct UserEventCompletedTierUpdateDialogOptions;
struct UserEventScheduleConfig;

/// The door through which dialogs are opened. Each operation stacks one, populates it and answers it; or null, with
/// the options untouched, when an argument is missing or nothing could be stacked. With `hideCurrentDialog` the dialog
/// on top is hidden until the new one closes.
///
/// A feature adds its own `Display...` operations to this namespace, in the header of its dialog. Those of the dialogs
/// that an earlier folder opens stand here instead, so that this header is all that it includes; their dialogs define
/// them.
namespace DialogHelper {

/// Stacks a T and hands the arguments to its `Populate`.
template <class T, class... Arguments>
T* Display(bool hideCurrentDialog, Arguments&&... arguments) {
    const Ref<T> dialog = ViewManager::instance().StackDialog<T>(hideCurrentDialog);
    if (dialog)
        dialog->Populate(std::forward<Arguments>(arguments)...);
    return dialog;
}

/// Warns "Unable to display <what> dialog; <argumentName> is null." when true.
bool IsMissing(const void* argument, std::string_view what, std::string_view argumentName = "options");

/// Which of its two optional buttons a confirm dialog shows.
struct Buttons {
    bool cancel = false;
    bool close = false;
};

/// `Display` for the confirm family, which writes `buttons` into the caller's options, and then lets `adjust` change
/// them further; both only once a dialog was stacked. `what` names the dialog in the warning for missing options.
template <class T, class Options, class Adjust = void (*)(Options&)>
T* DisplayWithButtons(
    const std::shared_ptr<Options>& options, Buttons buttons, bool hideCurrentDialog, std::string_view what = "confirm",
    Adjust adjust = [](Options&) {}) {
    if (IsMissing(options.get(), what))
        return nullptr;
    const Ref<T> dialog = ViewManager::instance().StackDialog<T>(hideCurrentDialog);
    if (dialog) {
        options->cancelButtonVisible = buttons.cancel;
        options->closeButtonVisible = buttons.close;
        adjust(*options);
        dialog->Populate(options);
    }
    return dialog;
}

ConfirmDialog* DisplayConfirmDialog(std::shared_ptr<ConfirmDialog::Options> options, bool hideCurrentDialog = false);
/// With a close button and no cancel button.
ConfirmDialog* DisplayAcceptDialog(std::shared_ptr<ConfirmDialog::Options> options, bool hideCurrentDialog = false);
/// With the accept button alone.
ConfirmDialog* DisplayAlertDialog(std::string titleText, std::string message, Action onAccept,
                                  bool hideCurrentDialog = false, bool forceClose = false);
/// The same with the texts "AlertTitle_" + key and "AlertMessage_" + key.
ConfirmDialog* DisplayAlertDialog(const std::string& key, const StringMap<std::string>& replacements = {},
                                  Action onAccept = nullptr);

LoadingDialog* DisplayLoadingDialog(bool hideCurrentDialog = false);

/// With a cancel and a close button.
NarratorConfirmDialog* DisplayNarratorConfirmDialog(std::shared_ptr<NarratorConfirmDialog::Options> options,
                                                    bool hideCurrentDialog = false);
/// With a close button and no cancel button.
NarratorConfirmDialog* DisplayNarratorAcceptDialog(std::shared_ptr<NarratorConfirmDialog::Options> options,
                                                   bool hideCurrentDialog = false);
/// With neither.
NarratorConfirmDialog* DisplayNarratorAlertDialog(std::shared_ptr<NarratorConfirmDialog::Options> options,
                                                  bool hideCurrentDialog = false);
/// Null `narratorOptions` stand for the default narrator.
NarratorConfirmDialog* DisplayNarratorAlertDialog(std::string message,
                                                  std::shared_ptr<NarratorPanel::Options> narratorOptions = nullptr,
                                                  Action onAccept = nullptr, bool hideCurrentDialog = false);

InvestmentUnlockDialog* DisplayInvestmentUnlockDialog(std::shared_ptr<const InvestmentConfig> investmentConfig,
                                                      bool hideCurrentDialog = false);
WorkerInfoDialog* DisplayWorkerInfoDialog(std::shared_ptr<const WorkerConfig> workerConfig,
                                          bool hideCurrentDialog = false);
/// Null also when the dialog has closed at once, for want of the investment on the board.
WorkerUpgradeDialog* DisplayWorkerUpgradeDialog(std::shared_ptr<const WorkerConfig> workerConfig,
                                                bool hideCurrentDialog = false);

/// The inbox, over the dialog on top. `origin` names the screen that opens it, if any.
InboxDialog* DisplayInboxDialog(const std::string& origin = {});

/// What a crate holds, with the accept button alone. Null, after a warning, for no pack.
PackRewardsPreviewDialog* DisplayPackRewardsPreviewDialog(std::shared_ptr<const PackRewards> packRewards,
                                                          bool hideCurrentDialog = false);
/// Opens the shop at that category from within a flow of dialogs, hiding the current one until the player leaves the
/// shop.
ShopScreenProxyDialog* DisplayShopScreenWithDialogProxy(const std::string& shopCategoryName, std::string origin = {},
                                                        std::string subNavElement = {});
/// Sells the time warp of that shop item; hides the dialog on top. Null while the town does not earn by itself.
TimeWarpDialog* DisplayTimeWarpDialog(std::string timeWarpShopItemName);
/// The game's own news; opening it marks the articles seen.
GameNewsDialog* DisplayGameNewsDialog(bool hideCurrentDialog = false);
/// The daily expedition; nothing while it, or the claim of its day, is on top.
ExpeditionDialog* DisplayExpeditionDialog(bool hideCurrentDialog);
/// What a perfect course pays, and the streak, explained.
DailyRewardMilestoneInfoDialog* DisplayMilestoneInfoDialog(bool hideCurrentDialog = false);
DailyRewardStreakInfoDialog* DisplayStreakInfoDialog(bool hideCurrentDialog = false);
/// The leaderboard of the main game, or of that live event: in tiers when the event's leaderboard has them. Hides the
/// dialog on top.
void DisplayLeaderboardDialog(std::shared_ptr<UserEventScheduleConfig> eventScheduleConfig);

// live events

/// The eligible event, else the upcoming one, with the button that enters it.
UserEventInfoDialog* DisplayUserEventInfoDialog(bool hideCurrentDialog = false);
/// The running event's milestones and its pass.
UserEventMilestonesDialog* DisplayUserEventMilestonesDialog(bool hideCurrentDialog = false);
/// What an event that has ended brought: its placement, its converted resource and its rewards.
UserEventCompleteDialog* DisplayUserEventCompleteDialog(std::shared_ptr<UserEventCompleteDialogOptions> options,
                                                        bool hideCurrentDialog = false);
/// The change of the player's tier at the end of an event. It closes by its buttons alone: it sets `forceClose`.
UserEventCompletedTierUpdateDialog*
DisplayUserEventCompletedTierUpdateDialog(std::shared_ptr<UserEventCompletedTierUpdateDialogOptions> options,
                                          bool hideCurrentDialog = false);
/// The welcome back of an event's town, unpopulated: `DisplayWelcomeBackDialog` stacks it outside the main game.
WelcomeBackDialog* StackWelcomeBackEventDialog(bool hideCurrentDialog = false);

/// The live event's crafting, over the dialog on top, which is hidden meanwhile; its free pull's button offers a video,
/// or the pull at once to a player who skips ads. Null while crafting is not enabled.
EventCraftingDialog* DisplayEventCraftingDialog(const std::string& origin);

// the developer's tools

/// The test console of development builds.
DebugDialog* DisplayDebugDialog(bool hideCurrentDialog = false);

} // namespace DialogHelper
