#pragma once

#include "engine/core/Collections.h"
#include "gameboard/locators/BaseLocator.h"

class AutomationSource;
class BaseInvestmentDrone;
class Gameboard;
class InvestmentScenery;
class InvestmentUI;
class InvestmentWorker;
class WorkerConfig;
class WorkerLocator;
struct InvestmentConfig;

/// The live controller of one investment on the board: it loads the building, its purchase display, its drones and its
/// workers, and sends the drones out. All numbers stay with the investment manager.
class BaseInvestmentLocator : public BaseLocator {
public:
    static constexpr const char* BUY_INVESTMENT_UI_PREFAB = "BuyInvestmentUI";
    static constexpr float WORKER_LOCATOR_SCALE = 0.3f;
    static constexpr const char* DIALOG_CANVAS_LAYER_NAME = "UI - Dialog";
    static constexpr const char* GAMEBOARD_CANVAS_LAYER_NAME = "UI - Gameboard";

    Routine Populate(Ref<Gameboard> board, std::shared_ptr<InvestmentConfig> config, bool flip);
    /// Gives every view back to the pool. What is still held when the locator is destroyed goes with it.
    void Unpopulate();

    virtual bool CanTriggerDrones() const { return false; }
    void TryTriggerDrones();
    BaseInvestmentDrone* GetDrone(int index) const;
    template <class T>
    T* GetDrone(int index) const {
        return dynamic_cast<T*>(GetDrone(index));
    }
    /// What all its drones carry.
    double GetDronesStashAmount() const;

    // An unused locator stores nothing, and deals in Points.
    double GetStorage() const;
    void ModifyStorage(double delta);
    double GetCurrentProductionSpeed() const;
    double GetCurrentCapacity() const;
    std::string GetResource() const;

    // Workers, the golem and display layers: BaseInvestmentLocatorWorkers.cpp

    /// Shows the workers that should stand on the building and do not yet.
    void TryAddWorkers();
    void AddWorker(const std::string& workerName, bool showLevel, std::function<void(InvestmentWorker&)> onClick);
    void ReleaseWorkers();
    void SetOnGolem(const std::string& investmentName);
    void SetOffGolem();
    /// Lifts the building and its ring above the dialogs, until `DisplayOnGameBoard`.
    void DisplayInDialog() { SetCanvasLayer(true); }
    void DisplayOnGameBoard() { SetCanvasLayer(false); }
    Routine ShowWorkerUpgradeInfo(std::shared_ptr<const WorkerConfig> workerConfig);

    Ref<Gameboard> gameboard;
    Ref<InvestmentScenery> investmentScenery;
    /// None for a decorative investment.
    Ref<InvestmentUI> investmentUI;
    std::shared_ptr<InvestmentConfig> investmentConfig;
    std::vector<Ref<BaseInvestmentDrone>> drones;
    /// By the worker's name.
    StringMap<Ref<WorkerLocator>> workers;
    bool flipScenery = false;
    bool populated = false;
    /// What the board scrolls to its lower edge to show this investment; the locator's own node unless set.
    Ref<Node> rectTranform;
    /// Where the purchase display hangs, so that a layout can set the price apart from its neighbours'; the locator's
    /// own node unless set.
    Ref<Node> displayParent;
    /// How far a layout moves the building's stock counter from where the building sets it, so that it stands clear of
    /// the road that passes the plot.
    Vec2 stockOffset{};
    /// The same of the building's production ring and of its automation button, so that they stand clear of the
    /// neighbours and the bars that the layout sets close.
    Vec2 ringOffset{};
    Vec2 automationOffset{};
    /// How far the purchase display moves once the building stands and shows its level above the price, so that a price
    /// that the layout hangs close under the top bar keeps the level in sight as well.
    Vec2 builtDisplayOffset{};

protected:
    void OnCreate() override;
    /// One frame of an investment that has been bought.
    virtual void Step();
    virtual void TriggerDrones();
    virtual Node* GetDroneParent() const { return nullptr; }
    bool IsAutomated() const;
    bool IsFirstDroneIdle() const;

private:
    void OnUpdate() override;
    bool Holds(const std::string& investmentName) const;
    int GetLevel() const;
    void LoadViews();
    void ReleaseViews();
    template <class T>
    T* LoadView(const std::string& templateName);
    void TryUnlockInvestment();
    void TryAddDrones();
    void AddDrone();

    void OnWorkerLevelUp(const std::string& workerName);
    void WatchLending();
    void FollowLender();
    void OnAutomationEvent(const std::string& investmentName);
    void PlaceWorker(const std::shared_ptr<const WorkerConfig>& worker, bool showLevel,
                     std::function<void(InvestmentWorker&)> onClick);
    void TryPlaceGolem();
    void SetCanvasLayer(bool displayInDialog);

    Ref<AutomationSource> m_lender;
};
