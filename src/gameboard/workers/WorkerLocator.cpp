/*
 * Borrows worker figures from the asset pool, parents them to this anchor and gives them back.
 * Populate places the worker; PlaceGolem sets a golem on the same spot and hides the worker.
 * ClearGolem releases both, so the worker has to be populated again afterwards.
 */
#include "gameboard/workers/WorkerLocator.h"

#include "content/assets/PrefabManager.h"
#include "engine/scene/ViewBinding.h"
#include "gameboard/workers/GolemTimer.h"
#include "gameboard/workers/InvestmentWorker.h"
#include "progression/workers/WorkerConfig.h"

DESCRIBE(WorkerLocator, BaseLocator);

void WorkerLocator::Populate(std::shared_ptr<const WorkerConfig> config, float workerScale, bool showLevel,
                             bool isSceneryFlipped, bool isClickable, std::function<void(InvestmentWorker&)> onClick) {
    // Released before anything can fail, so a null config or a failed load leaves the anchor empty
    // instead of showing the previous worker.
    ReleaseWorkerInstance();
    workerConfig = std::move(config);
    node().SetScale(workerScale);
    if (!workerConfig)
        return Log::Warning("Unable to load worker instance, workerConfig is null.");

    const std::string eventFigure = workerConfig->GetPrefabName(true);
    // The event figure is used only if its prefab exists; otherwise the ordinary one is loaded.
    const bool hasEventFigure = static_cast<bool>(PrefabManager::instance().GetPrefab(eventFigure, true));
    workerComponent = LoadFigure(hasEventFigure ? eventFigure : workerConfig->GetPrefabName());
    if (!workerComponent)
        return;
    workerComponent->Populate(workerConfig, showLevel, isClickable);
    workerComponent->SetOnClick(std::move(onClick));
    workerComponent->SetLabelsMirrored(isSceneryFlipped);
}

InvestmentWorker* WorkerLocator::LoadFigure(const std::string& templateName) {
    AssetPoolManager& pool = AssetPoolManager::instance();
    Node* instance = pool.LoadAsset(templateName);
    InvestmentWorker* figure = instance ? instance->GetComponent<InvestmentWorker>() : nullptr;
    if (figure) {
        instance->SetParent(&node());
        instance->SetLocalPosition({});
        figure->showLockedWorker = true;
    } else if (instance) {
        // Returned at once, because no member will hold this instance for ReleaseWorkerInstance to
        // find.
        pool.ReleaseAsset(instance);
        Log::Warning("Unable to load worker instance, {} does not have a InvestmentWorker component.", templateName);
    } else {
        Log::Warning("Unable to load worker instance, unable to create worker instance for {}.", templateName);
    }
    return figure;
}

void WorkerLocator::ReleaseWorkerInstance() {
    // Each reference is cleared before its figure goes back, so a second call finds null and
    // releases nothing twice.
    for (Ref<InvestmentWorker>* held : {&workerComponent, &workerGolemComponent})
        if (InvestmentWorker* figure = std::exchange(*held, nullptr))
            AssetPoolManager::instance().ReleaseAsset(&figure->node());
}

void WorkerLocator::PlaceGolem(const std::string& investmentName) {
    // A golem already standing here is kept, and only its timer and config are renewed.
    if (!workerGolemComponent)
        workerGolemComponent = LoadFigure("Worker_Golem");
    if (!workerGolemComponent)
        return;
    if (auto* timer = workerGolemComponent->node().GetComponent<GolemTimer>())
        timer->UpdateTimeLeft(investmentName);
    // The config may be null if no worker was placed here; the golem's Refresh then returns early
    // and leaves its colours alone.
    workerGolemComponent->Populate(workerConfig, false, false);
    // No worker need have stood here to tell the anchor which way its building faces.
    workerGolemComponent->SetLabelsMirrored(node().worldTransform().determinant() < 0);
    BaseBehaviour::SetActive(workerComponent, false, true);
}

void WorkerLocator::ClearGolem() {
    if (workerGolemComponent)
        ReleaseWorkerInstance();
}
