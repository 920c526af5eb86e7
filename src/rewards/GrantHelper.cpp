/*
 * Hands out configured gifts one at a time, each followed by an alert whose button starts the
 * search for the next. TryGrantUser walks the grants, BuildGift turns one into a transaction, and
 * the first that executes is shown by DisplayGrantAlert. No position is kept between calls: what
 * stops a gift from coming again is its own conditions, which can read the timer that the
 * transaction sets under the gift's name.
 */
#include "rewards/GrantHelper.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "rewards/RewardHelper.h"
#include "rewards/transactions/Transaction.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"
#include "ui/narrator/NarratorConfirmDialog.h"

DESCRIBE(GrantConfig, void, name, rewards, prereqs, narrator);
DESCRIBE(GrantsConfig, void, prereqs, grants);

namespace GrantHelper {

namespace {

namespace Analytics = Vazorodo::AnalyticsHelper;

constexpr const char* ANALYTICS_CONTEXT = "GrantConfirmDialog";

/// A gift of the main game's, in its save, due while its conditions hold there.
Transaction BuildGift(std::shared_ptr<const GrantConfig> grant) {
    Transaction gift("Gift", GameMode::Default);
    // The callbacks share ownership of the grant, so it outlives the configuration that it came
    // from. A grant without rewards is refused, or the player would get an alert for nothing.
    gift.Require([grant]() -> std::optional<Refusal> {
        if (grant->rewards.empty() || !PrerequisiteHelper::CheckPrerequisites(grant->prereqs))
            return Refusal{"GiftNotDue"};
        return std::nullopt;
    });
    // Made before the grant, for it reports what has changed since.
    auto report = std::make_shared<Vazorodo::EconomyAnalyticsEvent>(grant->name, std::string(), ANALYTICS_CONTEXT);
    gift.Grant(grant->rewards, 1, true)
        .Record([grant] { UserManager::instance().SetTimer(grant->name, TimeManager::instance().GetServerTime()); })
        .Report([report](const TransactionOutcome& outcome) {
            // Taken from the outcome and not from the configured rewards, since a reward may draw
            // its amount only when it is granted.
            report->summary = RewardHelper::SummarizeRewards(outcome.grants);
            Analytics::TrackEvent(*report);
        })
        .Save(SavePolicy::Queued);
    return gift;
}

void DisplayGrantAlert(const GrantConfig& grant) {
    auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->messageText = LocalizationManager::instance().GetPrefixedText(
        "GrantMessage_", grant.name, {{"rewards", RewardHelper::LocalizeRewards(grant.rewards)}});
    options->narratorOptions = grant.narrator ? grant.narrator : CommonNarrator::DEFAULT_HAPPY;
    options->forceClose = true;
    // The accept button is the only one that an alert has.
    options->acceptButtonCallback = [name = grant.name] {
        // Runs after DisplayGrantAlert has returned, so it holds a copy of the name and not the
        // reference.
        Analytics::TrackNavActionEvent(ANALYTICS_CONTEXT, name, {}, Analytics::NAV_ACTION_CLICKED);
        TryGrantUser();
    };
    DialogHelper::DisplayNarratorAlertDialog(options);
    Analytics::TrackNavActionEvent(ANALYTICS_CONTEXT, grant.name, {}, Analytics::NAV_ACTION_IMPRESSION);
}

} // namespace

std::shared_ptr<GrantsConfig> GetConfig() {
    return ConfigManager::instance().GetConfig<GrantsConfig>();
}

bool IsEnabled() {
    const auto config = GetConfig();
    // Must stand before the check and have a name: an unnamed temporary would end before the
    // conditions are tested.
    const GameModeScope scope(GameMode::Default);
    return !config || PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

bool TryGrantUser() {
    const auto config = GetConfig();
    if (!config || !IsEnabled())
        return false;
    // The order of the configuration is the priority. With A not due and B and C due, B is given;
    // after its alert the walk starts at A again, and reaches C once B's conditions fail.
    for (const auto& grant : config->grants) {
        if (grant && BuildGift(grant).Execute().executed()) {
            DisplayGrantAlert(*grant);
            return true;
        }
    }
    return false;
}

} // namespace GrantHelper
