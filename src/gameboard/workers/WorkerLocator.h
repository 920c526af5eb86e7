#pragma once

#include "gameboard/locators/BaseLocator.h"

class InvestmentWorker;
class WorkerConfig;

/// The place of a worker's figure, and of the golem that stands in for it. A figure is some 500 units tall, with its
/// feet on the anchor.
class WorkerLocator : public BaseLocator {
public:
    void Populate(std::shared_ptr<const WorkerConfig> config, float workerScale, bool showLevel, bool isSceneryFlipped,
                  bool isClickable, std::function<void(InvestmentWorker&)> onClick = {});
    /// Gives the figure and the golem back to the pool.
    void ReleaseWorkerInstance();
    /// Hides the worker's figure.
    void PlaceGolem(const std::string& investmentName);
    /// Releases the worker's figure too, if there is a golem.
    void ClearGolem();

    std::shared_ptr<const WorkerConfig> workerConfig;
    Ref<InvestmentWorker> workerComponent;
    Ref<InvestmentWorker> workerGolemComponent;

private:
    InvestmentWorker* LoadFigure(const std::string& templateName);
};
