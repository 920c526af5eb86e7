/*
 * Stands workers and the golem on a building's numbered places, and lifts the building's canvases
 * above the dialogs and back. TryAddWorkers picks the names, AddWorker looks up the config, and
 * PlaceWorker fills a place and records it in `workers`, whose size is also the index of the next
 * place. The scenery must be loaded first, since it owns the places. When the lender reports that
 * automation starts or expires, the views are released and loaded anew, and the workers are added
 * again.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "gameboard/automation/InvestmentAutomationButtonContainer.h"
#include "gameboard/dialogs/InvestmentInfoDialog.h"
#include "gameboard/displays/InvestmentProductionUI.h"
#include "gameboard/drones/BaseInvestmentDrone.h"
#include "gameboard/locators/BaseInvestmentLocator.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "gameboard/workers/InvestmentWorker.h"
#include "gameboard/workers/WorkerLocator.h"
#include "production/investments/AutomationSource.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeInvestmentConfig.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"

namespace {

/// Those of the investment that a preview plot shows; none for any other.
std::vector<std::string> GetPreviewedWorkers(const InvestmentConfig& plot) {
    const InvestmentManager& investments = InvestmentManager::instance();
    // The plot must be decorative, have an active preview under its name, and that preview must
    // name a known investment. If one of these fails, the list is empty and the caller adds
    // nobody.
    if (plot.type == InvestmentType::Decorative)
        if (const auto preview = PrestigeManager::instance().GetActivePrestigePreviewInvestmentConfig(plot.name))
            if (const auto previewed = investments.GetInvestmentConfig(preview->previewInvestmentName))
                return previewed->workers;
    return {};
}

} // namespace

void BaseInvestmentLocator::TryAddWorkers() {
    if (!investmentConfig)
        return;
    // An investment that is not automated, or lists no workers, can still show those of a
    // previewed investment. They get an empty click handler, so they open no dialog.
    if (!IsAutomated() || investmentConfig->workers.empty()) {
        for (const std::string& name : GetPreviewedWorkers(*investmentConfig))
            if (!workers.contains(name))
                AddWorker(name, false, {});
        return;
    }
    // The handler holds its own share of the config, so it does not depend on what the locator
    // points to at the time of the click.
    const auto openInfo = [config = investmentConfig](InvestmentWorker&) {
        DialogHelper::DisplayInvestmentInfoDialog(config, true);
    };
    // Names already in `workers` are skipped, so repeated calls add nobody twice. Places fill in
    // the order of adding: with the first worker at level 0 and the second at level 3, the second
    // takes place 0, and the first takes place 1 once it gains a level.
    for (const std::string& name : investmentConfig->workers)
        if (!workers.contains(name) && WorkerManager::instance().GetWorkerLevel(name) > 0)
            AddWorker(name, false, openInfo);
}

void BaseInvestmentLocator::AddWorker(const std::string& workerName, bool showLevel,
                                      std::function<void(InvestmentWorker&)> onClick) {
    if (!investmentConfig)
        return Log::Warning("Cannot add worker, cannot find worker locator for missing investmentConfig");
    if (const auto worker = WorkerManager::instance().GetWorkerConfig(workerName))
        PlaceWorker(worker, showLevel, std::move(onClick));
    else
        Log::Warning("Cannot add worker, worker config is null for {}", workerName);
    // The worker just added may stand where the golem belongs, so a golem with time left is set on
    // again after each addition.
    TryPlaceGolem();
}

void BaseInvestmentLocator::PlaceWorker(const std::shared_ptr<const WorkerConfig>& worker, bool showLevel,
                                        std::function<void(InvestmentWorker&)> onClick) {
    // The count of recorded workers is the next index: none gives place 0, two give place 2. Past
    // the last place the lookup returns null and the worker is left out with a warning. AddWorker
    // has already checked `investmentConfig`, which is used here unchecked.
    WorkerLocator* slot = investmentScenery ? investmentScenery->GetWorkerLocator(int(workers.size())) : nullptr;
    if (!slot)
        return Log::Warning("Cannot add worker, cannot find worker locator for {}", investmentConfig->name);
    slot->Populate(worker, WORKER_LOCATOR_SCALE, showLevel, flipScenery, true, std::move(onClick));
    // A place that ends up without a worker component is not recorded, so the count stays and the
    // next worker tries the same place.
    if (slot->workerComponent)
        workers[worker->name] = slot;
    else
        Log::Warning(
            "Cannot add worker, {} component InvestmentWorker is not set for investment {} when adding worker {}",
            slot->node().name(), investmentConfig->name, worker->name);
}

void BaseInvestmentLocator::ReleaseWorkers() {
    // Every slot, since the golem may stand on one that shows no worker.
    if (investmentScenery)
        for (WorkerLocator* slot : investmentScenery->workerLocators)
            slot->ReleaseWorkerInstance();
    // The names must go together with the views. Otherwise TryAddWorkers would take the workers
    // for present, and the next index would not start at 0.
    workers.clear();
}

// Level-ups of workers that the investment does not list are ignored. For a listed one the whole
// list is gone through again, which adds those still missing.
void BaseInvestmentLocator::OnWorkerLevelUp(const std::string& workerName) {
    if (investmentConfig && Contains(investmentConfig->workers, workerName))
        TryAddWorkers();
}

void BaseInvestmentLocator::TryPlaceGolem() {
    if (!AutomationSource::Lending())
        return;
    // `Lending()` tells that a lender exists, `m_lender` that this locator follows it. The time
    // left is asked of the latter, so FollowLender must have run before.
    if (!m_lender)
        Log::Error("The golem has no lender to ask");
    else if (m_lender->GetAutomationTimeLeft(investmentConfig->name) > 0)
        SetOnGolem(investmentConfig->name);
}

void BaseInvestmentLocator::SetOnGolem(const std::string& investmentName) {
    WorkerLocator* first = investmentScenery ? investmentScenery->GetWorkerLocator(0) : nullptr;
    if (!first)
        return;
    // At a worker's size, also where no worker has stood to give the place its scale, as in a festival's town.
    first->node().SetScale(WORKER_LOCATOR_SCALE);
    first->PlaceGolem(investmentName);
    // The second place is emptied, but its worker stays recorded in `workers`, so TryAddWorkers
    // does not put it back beside the golem.
    if (WorkerLocator* second = investmentScenery->GetWorkerLocator(1))
        second->ReleaseWorkerInstance();
}

void BaseInvestmentLocator::SetOffGolem() {
    if (!investmentScenery)
        return;
    if (WorkerLocator* first = investmentScenery->GetWorkerLocator(0))
        first->ClearGolem();
    BaseBehaviour::SetActive(investmentScenery->automationFeatureButtonContainer, true, true);
}

void BaseInvestmentLocator::WatchLending() {
    // Dropping the old subscription first keeps a repeated call from listening twice. A lender
    // that is already there is followed at once; otherwise the event brings it later.
    StopListening(AutomationSource::lendingEvent);
    if (AutomationSource::Lending())
        FollowLender();
    else
        Listen(AutomationSource::lendingEvent, &BaseInvestmentLocator::FollowLender);
}

void BaseInvestmentLocator::FollowLender() {
    // A locator takes a lender once, so the two handlers below are not subscribed a second time
    // when the event fires again.
    if (m_lender)
        return;
    m_lender = AutomationSource::Lending();
    if (!m_lender)
        return;
    // The generic first parameter lets one handler serve both events; it needs just the
    // investment's name.
    const auto rebuild = [this](const auto&, const std::string& name) { OnAutomationEvent(name); };
    Listen(m_lender->AutomationStartEvent, rebuild);
    Listen(m_lender->AutomationExpiredEvent, rebuild);
}

void BaseInvestmentLocator::OnAutomationEvent(const std::string& investmentName) {
    if (!Holds(investmentName))
        return;
    ReleaseViews();
    LoadViews();
    // The pool may have handed out another scenery than the one in which a generator's drones stand.
    if (Node* parent = GetDroneParent())
        for (BaseInvestmentDrone* drone : drones)
            drone->node().SetParent(parent);
    TryUnlockInvestment();
    TryAddWorkers();
    SetOffGolem();
}

void BaseInvestmentLocator::SetCanvasLayer(bool displayInDialog) {
    if (!investmentScenery)
        return;
    const std::initializer_list<Component*> parts = {investmentScenery->buildingImage,
                                                     investmentScenery->productionUI()};
    for (const Component* part : parts) {
        if (!part)
            continue;
        // Inactive canvases are included, so that a part switched on later is already in the right
        // layer. Going back sets order 0, whatever order the canvas had before it was lifted.
        for (Canvas* canvas : part->node().GetComponentsInChildren<Canvas>(Include::Inactive)) {
            canvas->sortingLayer = displayInDialog ? DIALOG_CANVAS_LAYER_NAME : GAMEBOARD_CANVAS_LAYER_NAME;
            // The board comes before the dialogs in the tree, so the layer alone would leave it beneath them.
            canvas->sortingOrder = displayInDialog ? 1 : 0;
        }
    }
}

// Ends at once when there is no active production display. Otherwise it waits for the display's
// own routine, so a caller that awaits this one resumes after the info has been shown.
Routine BaseInvestmentLocator::ShowWorkerUpgradeInfo(std::shared_ptr<const WorkerConfig> workerConfig) {
    InvestmentProductionUI* display = investmentScenery ? investmentScenery->productionUI() : nullptr;
    if (display && display->activeAndEnabled())
        co_await display->StartRoutine(display->ShowWorkerUpgradeInfo(std::move(workerConfig)));
}
