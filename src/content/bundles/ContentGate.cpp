/*
 * Decides whether the player may have the full content and remembers a yes in a user counter. A
 * counter above zero means open, and the prerequisites are then not asked again. CanGetFullDLC is
 * more than a query: the call that finds the prerequisites met raises the counter and tracks the
 * event.
 */
#include "content/bundles/AssetBundleManager.h"

#include "framework/game/RemoteLog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/session/SessionManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

namespace {

const std::string DLC_GATE = "DLC_Gate";
constexpr int GATE_PASSED = 2;

bool GateConditionsPass() {
    return PrerequisiteHelper::CheckPrerequisites(SessionManager::instance().GetDLCGatePrerequisites());
}

// Evaluates the conditions a second time, so the text says "met" if they pass now though they
// failed a moment ago.
std::string_view DescribeClosedGate() {
    if (!UserManager::instance().GetUser(GameMode::Default))
        return "missing user data";
    return GateConditionsPass() ? "met dlc gate prereqs failed evaluation" : "dlc gate prereqs failed evaluation";
}

} // namespace

int AssetBundleManager::GetDLCGateCounter() const {
    return UserManager::instance().GetCounter(DLC_GATE, GameMode::Default);
}

void AssetBundleManager::SetDLCGateCounter(int value) {
    UserManager::instance().SetCounter(DLC_GATE, value, GameMode::Default);
}

bool AssetBundleManager::CanGetFullDLC(const std::string& origin, bool sendGateLog) {
    // The stack trace is taken inside the test, so it costs nothing when no log is wanted.
    const auto logState = [&](std::string_view state) {
        if (sendGateLog)
            SessionManager::instance().LogDLCGateMessage(RemoteLog::StackTrace(),
                                                         {{"State", fmt::format("{}; {}", origin, state)}});
    };
    if (AreAllBundlesLoaded() || GetDLCGateCounter() > 0) {
        logState("DLC gate already opened");
        return true;
    }
    if (!GateConditionsPass()) {
        logState(fmt::format("Failed to open gate; {}", DescribeClosedGate()));
        return false;
    }

    // Once this is raised, later calls leave at the counter test above, and the event isn't
    // tracked again while the counter stays up.
    UserManager::instance().IncrementCounter(DLC_GATE, GameMode::Default);
    const std::string description =
        fmt::format("{} Full DLC Gate open on Session Id : {}", origin.empty() ? "Unknown Origin" : origin,
                    SessionManager::sessionId());
    Vazorodo::AnalyticsHelper::TrackTutorialEvent(DLC_GATE, description, 1, false);
    logState("DLC Gate Opens during game launch");
    return true;
}

void AssetBundleManager::OnPostLevelUpEvent() {
    // A gate opened by its prerequisites goes from 0 to 1 inside the call and then to GATE_PASSED.
    // With all bundles loaded the call leaves the counter alone, and it goes from 0 straight to 2.
    if (GetDLCGateCounter() <= 0 &&
        CanGetFullDLC("PostLevelUpEvent", SessionManager::instance().ShouldSendDLCGateLogs()))
        SetDLCGateCounter(GATE_PASSED);
}
