#include "rewards/GrantHelper.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/config/ConfigManager.h"
#include "framework/time/TimeManager.h"
#include "rewards/RewardHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/session/SessionManager.h"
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

void Give(const GrantConfig& grant) {
    Vazorodo::EconomyAnalyticsEvent report(grant.name, {}, ANALYTICS_CONTEXT);
    const RewardGrants given = RewardHelper::ApplyRewards(grant.rewards, 1, true);
    UserManager::instance().SetTimer(grant.name, TimeManager::instance().GetServerTime());
    SessionManager::instance().SaveUser();
    report.summary = RewardHelper::SummarizeRewards(given);
    Analytics::TrackEvent(report);
}

void DisplayGrantAlert(const GrantConfig& grant) {
    auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->messageText = LocalizationManager::instance().GetPrefixedText(
        "GrantMessage_", grant.name, {{"rewards", RewardHelper::LocalizeRewards(grant.rewards)}});
    options->narratorOptions = grant.narrator ? grant.narrator : CommonNarrator::DEFAULT_HAPPY;
    options->forceClose = true;
    // The accept button is the only one that an alert has.
    options->acceptButtonCallback = [name = grant.name] {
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
    return !config || PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

bool TryGrantUser() {
    const auto config = GetConfig();
    if (!config || !IsEnabled())
        return false;
    for (const auto& grant : config->grants) {
        if (grant && PrerequisiteHelper::CheckPrerequisites(grant->prereqs) && !grant->rewards.empty()) {
            Give(*grant);
            DisplayGrantAlert(*grant);
            return true;
        }
    }
    return false;
}

} // namespace GrantHelper
