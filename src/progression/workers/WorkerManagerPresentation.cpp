// The workers that the player has yet to be shown: one dialog after the other, and the marks on the worker screen.
#include "progression/workers/WorkerManager.h"

#include "framework/config/JsonUtil.h"
#include "framework/util/EnumUtil.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/views/WorkerScreen.h"
#include "progression/workers/views/WorkerUnlockDialog.h"
#include "state/user/UserManager.h"
#include "ui/core/BaseScreen.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

bool IsWorkerScreen(const BaseScreen* screen) {
    return screen && screen->Is<WorkerScreen>();
}

// A name already waiting keeps its place, so a worker who levels up twice before being shown is
// presented once.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (!Contains(names, name))
        names.push_back(name);
}

// The list must not be empty; both callers check that first.
std::string TakeFirst(std::vector<std::string>& names) {
    std::string first = std::move(names.front());
    names.erase(names.begin());
    return first;
}

} // namespace

// These two events drive the rest: a closing dialog moves the presentation on, and a loaded worker
// screen takes away the mark for new workers.
void WorkerManager::OnCreate() {
    Listen(BaseDialog::OnDialogClosed, &WorkerManager::OnDialogClosed);
    Listen(ViewManager::screenLoadedEvent, &WorkerManager::OnScreenLoaded);
}

// The list is kept as JSON in a tag of the user, whereas the queues of the presentation live only
// in this manager. A tag that yields no list counts as an empty one.
std::vector<std::string> WorkerManager::GetUnseenWorkers() const {
    const auto names =
        JsonUtil::DeserializeObject<std::vector<std::string>>(UserManager::instance().GetTag(UNSEEN_WORKERS_TAG_NAME));
    return names ? *names : std::vector<std::string>();
}

void WorkerManager::AddUnseenWorker(const std::string& workerName) {
    if (workerName.empty())
        return;
    std::vector<std::string> names = GetUnseenWorkers();
    AddOnce(names, workerName);
    UserManager::instance().SetTag(UNSEEN_WORKERS_TAG_NAME, JsonUtil::SerializeObject(names));
}

void WorkerManager::ClearUnseenWorkers() {
    // An empty JSON array, which `GetUnseenWorkers` reads back as no names.
    UserManager::instance().SetTag(UNSEEN_WORKERS_TAG_NAME, "[]");
}

bool WorkerManager::hasUnseenNewWorkerOnWorkerScreen() const {
    return UserManager::instance().GetFlag(HAS_UNSEEN_NEW_WORKER_ON_WORKER_SCREEN_FLAG);
}

WorkerRarity WorkerManager::GetRarityFilter() const {
    return EnumUtil::Parse<WorkerRarity>(UserManager::instance().GetTag(RARITY_FILTER_TAG));
}

void WorkerManager::SetRarityFilter(WorkerRarity rarity) {
    // Stored by name, so reordering the enumerators leaves a saved filter readable, while renaming
    // one does not.
    UserManager::instance().SetTag(RARITY_FILTER_TAG, EnumName(rarity));
}

void WorkerManager::OnScreenLoaded(BaseScreen& screen) {
    // Only the flag is lowered here; the list of unseen workers stays until `ClearUnseenWorkers`
    // is called.
    if (IsWorkerScreen(&screen))
        UserManager::instance().SetFlag(HAS_UNSEEN_NEW_WORKER_ON_WORKER_SCREEN_FLAG, false);
}

void WorkerManager::QueueUnlock(const std::string& workerName) {
    AddOnce(m_newUnlockedWorkers, workerName);
    m_hasUnseenWorkerUnlocksOrUpgrades = true;

    const BaseScreen* screen = ViewManager::instance().activeScreen();
    // With the worker screen active and shown, the player is already where the marks would lead,
    // so none are set. The introduction stays queued either way.
    if (IsWorkerScreen(screen) && screen->node().activeSelf())
        return;
    AddUnseenWorker(workerName);
    UserManager::instance().SetFlag(HAS_UNSEEN_NEW_WORKER_ON_WORKER_SCREEN_FLAG, true);
}

void WorkerManager::QueueUpgrade(const std::string& workerName) {
    AddOnce(m_newUpgradedWorkers, workerName);
    m_hasUnseenWorkerUnlocksOrUpgrades = true;
}

void WorkerManager::SetWorkerUnlockUpgradeTriggerSource(const std::string& dialogName, bool setScreenSource) {
    // Taken over, the presentation would start again from that dialog beside the one under way, and the first of the
    // two to end would forget the screen to return to while the other still leaves it for a worker's building.
    if (setScreenSource && m_presenting)
        return;
    // Without `setScreenSource` only the dialog changes, and the screen to return to stays as
    // first noted.
    UserManager::instance().SetTag(WORKER_UNLOCK_UPGRADE_TRIGGER_SOURCE_TAG, dialogName);
    if (setScreenSource) {
        const BaseScreen* screen = ViewManager::instance().activeScreen();
        UserManager::instance().SetTag(WORKER_UNLOCK_UPGRADE_SCREEN_SOURCE_TAG, screen ? screen->className() : "");
    }
}

void WorkerManager::OnDialogClosed(BaseDialog& dialog) {
    UserManager& users = UserManager::instance();
    if (users.GetTag(WORKER_UNLOCK_UPGRADE_TRIGGER_SOURCE_TAG) != dialog.className())
        return;
    // Cleared before going on, so that a trigger named while the next dialog opens is not wiped
    // out, and a later dialog of the same class does not advance the presentation again.
    users.SetTag(WORKER_UNLOCK_UPGRADE_TRIGGER_SOURCE_TAG, "");
    ContinuePresentation();
}

// Takes one step per call: unlocks first, then upgrades, then the end. With A and B unlocked and C
// upgraded, the first call introduces A, the closing of that dialog brings B, the next brings C,
// and the one after finishes.
void WorkerManager::ContinuePresentation() {
    m_presenting = true;
    // Who cannot be shown is passed over: without a dialog to close, nothing would move the presentation on.
    while (!m_newUnlockedWorkers.empty())
        if (const auto worker = GetWorkerConfig(TakeFirst(m_newUnlockedWorkers)))
            if (DialogHelper::DisplayWorkerUnlockDialog(worker, true))
                return;
    while (!m_newUpgradedWorkers.empty())
        if (const auto worker = GetWorkerConfig(TakeFirst(m_newUpgradedWorkers)))
            if (ServesUnlockedInvestment(worker->name))
                return PresentUpgrade(worker);
    FinishPresentation();
}

bool WorkerManager::ServesUnlockedInvestment(const std::string& workerName) const {
    const std::string investmentName = GetAssignedInvestmentName(workerName);
    return !investmentName.empty() && InvestmentManager::instance().IsInvestmentUnlocked(investmentName);
}

void WorkerManager::PresentUpgrade(std::shared_ptr<const WorkerConfig> worker) {
    StartRoutine(PresentUpgradeRoutine(std::move(worker)));
}

// The configuration is taken by value, so the coroutine keeps it alive across the wait; a
// reference could outlive its target. The callback captures its own copy, as it may run after the
// routine has ended.
Routine WorkerManager::PresentUpgradeRoutine(std::shared_ptr<const WorkerConfig> worker) {
    // During a load the unloading would be refused, and never call back.
    co_await Until([] { return !ViewManager::instance().loadingScreen(); });
    ViewManager::instance().UnloadActiveScreen([worker] { DialogHelper::DisplayWorkerUpgradeDialog(worker, true); });
}

void WorkerManager::FinishPresentation() {
    const std::string screenName = UserManager::instance().GetTag(WORKER_UNLOCK_UPGRADE_SCREEN_SOURCE_TAG);
    if (!screenName.empty()) {
        // Forgotten before the load, so that a later presentation without a screen of its own does
        // not return here.
        UserManager::instance().SetTag(WORKER_UNLOCK_UPGRADE_SCREEN_SOURCE_TAG, "");
        ViewManager::instance().LoadScreenByName(screenName);
    }
    // Both flags fall before the event, so a listener sees the presentation as over and can name a
    // new trigger and screen at once.
    m_hasUnseenWorkerUnlocksOrUpgrades = false;
    m_presenting = false;
    OnUpgradeUnlockFlowFinishEvent();
}
