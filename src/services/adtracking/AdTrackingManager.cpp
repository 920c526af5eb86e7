/*
 * Decides whether the tracking prompt is due, shows the game's alert, then asks the system and
 * reports its answer to analytics. The check runs at initialization and again after each prestige,
 * since the level may reach the threshold during play. A preference flag, set once the system has
 * been asked, ends later checks early.
 */
#include "services/adtracking/AdTrackingManager.h"

#include "content/text/LocalizationManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformBindings.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "progression/prestige/PrestigeManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/backend/PlayFabManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE_MANAGER(AdTrackingManager);

void AdTrackingManager::OnCreate() {
    Listen(PrestigeManager::onPrestigeEvent, &AdTrackingManager::OnPrestige);
}

void AdTrackingManager::OnPrestige() {
    StartRoutine(CheckForAdTrackingRequest());
}

Routine AdTrackingManager::Initialize() {
    if (m_initialized) {
        Log::Warning("{} is alread initialized.", className());
        co_return;
    }
    co_await CheckForAdTrackingRequest();
    // Set only after the check has ended, which includes any wait for the player to accept the
    // alert.
    m_initialized = true;
    co_await NextFrame();
}

bool AdTrackingManager::IsSwitchedOn() const {
    const auto& titleData = PlayFabManager::instance().titleData();
    if (!titleData)
        return false;
    const auto found = titleData->find(APP_TRACKING_PLAYFAB_KEY);
    if (found == titleData->end() || found->second.empty())
        return false;
    // Only the JSON value true switches the feature on. A number such as 1, a quoted "true" or
    // text that does not parse all count as off.
    try {
        const Json value = Json::Parse(found->second);
        return value.isBool() && value.AsBool();
    } catch (const JsonError&) {
        return false;
    }
}

Routine AdTrackingManager::CheckForAdTrackingRequest() {
    using namespace Vazorodo;
    if (PlatformUtil::isEditor() || !PlatformUtil::isIPhone() ||
        PlayerPrefsHelper::GetBool(APP_TRACKING_SURFACING_NAME))
        co_return;
    // Level 2 ends the check here; level 3 goes on.
    if (!IsSwitchedOn() || PrestigeManager::instance().GetTotalPrestigeLevel() < AD_TRACKING_LEVEL_THRESHOLD)
        co_return;

    co_await NextFrame();
    // The flag is shared because the alert's callback may outlive this routine, whose locals go
    // with it.
    const auto complete = std::make_shared<bool>(false);
    LocalizationManager& texts = LocalizationManager::instance();
    const auto* alert = DialogHelper::DisplayAlertDialog(
        texts.GetText("AD_TRACKING_TITLE"), texts.GetText("AD_TRACKING_BODY"), [complete] { *complete = true; });
    // An alert that could not open is never accepted; the check ends, to come again at the next one.
    if (!alert)
        co_return;
    while (!*complete)
        co_await NextFrame();

    // The answer may come after a restart, to the manager of that time.
    PlatformBindings::RequestAdTracking(
        [](const std::string& answer) { AdTrackingManager::instance().ReportAppTrackingResult(answer); });
    // Stored after the request and not when the alert opens, so a check that stops while waiting
    // leaves the prompt due.
    PlayerPrefsHelper::SetBool(APP_TRACKING_SURFACING_NAME, true);
}

void AdTrackingManager::ReportAppTrackingResult(const std::string& result) {
    Vazorodo::AnalyticsHelper::TrackEvent("nav_actions",
                                          Json::MakeObject({{"origin", "AppTrackingTransparency"},
                                                            {"result", result},
                                                            {"nav_element_name", "Personalized Ads Opt-In"}}));
}
