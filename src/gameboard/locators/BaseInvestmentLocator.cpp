/*
 * Stands for one investment on the board and owns its scenery, price display and drones, which
 * come from the asset pool and go back to it. Populate clears the place, takes the new config,
 * loads the views, and then unlocks the investment and adds drones and workers. After that
 * OnUpdate triggers the drones of an automated investment, while purchases and changed traits add
 * more of them. Without a config the queries answer with 0, false or a default, so they can be
 * asked of an empty place.
 */
#include "gameboard/locators/BaseInvestmentLocator.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/Gameboard.h"
#include "gameboard/displays/InvestmentUI.h"
#include "gameboard/drones/BaseInvestmentDrone.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "production/boosts/TraitManager.h"
#include "production/boosts/TraitUtil.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"
#include "state/resources/ResourceConfig.h"

DESCRIBE(BaseInvestmentLocator, BaseLocator, rectTranform, displayParent, stockOffset, ringOffset, automationOffset,
         builtDisplayOffset);

namespace {

/// From this level on the player is spared the first purchases.
constexpr int AUTO_UNLOCK_PRESTIGE_LEVEL = 2;

// Takes null, so callers can pass on a view that was never loaded.
void Release(Component* view) {
    if (view)
        AssetPoolManager::instance().ReleaseAsset(&view->node());
}

} // namespace

void BaseInvestmentLocator::OnCreate() {
    if (!rectTranform)
        rectTranform = &node();
    // The event comes for each investment on the board, so the name is checked first. TryAddDrones
    // then adds only what is missing.
    Listen(InvestmentManager::investmentPurchasedEvent, [this](const std::string& name, const Rewards&, bool, bool) {
        if (Holds(name))
            TryAddDrones();
    });
    Listen(TraitManager::traitChangedEvent, [this](const std::string& traitName) {
        if (investmentConfig &&
            TraitUtil::IsNameOf(traitName, TraitName::INVESTMENT_DRONE_COUNT_PREFIX, investmentConfig->name))
            TryAddDrones();
    });
    Listen(WorkerManager::workerLevelUpEvent, [this](const std::string& name, int) { OnWorkerLevelUp(name); });
}

Routine BaseInvestmentLocator::Populate(Ref<Gameboard> board, std::shared_ptr<InvestmentConfig> config, bool flip) {
    WatchLending();
    // Must come before the new config is stored, because it sets investmentConfig to null.
    Unpopulate();
    gameboard = board;
    investmentConfig = std::move(config);
    flipScenery = flip;
    LoadViews();
    // Comes before the drones: a purchase here lifts the level above 0, and without that
    // TryAddDrones would add none.
    TryUnlockInvestment();
    TryAddDrones();
    TryAddWorkers();
    // Set after the views and drones are there, since OnUpdate does nothing until then.
    populated = true;
    co_await NextFrame();
}

void BaseInvestmentLocator::Unpopulate() {
    populated = false;
    // The list is emptied before the drones are released, so it never holds one that is already
    // back in the pool.
    for (BaseInvestmentDrone* drone : std::exchange(drones, {}))
        Release(drone);
    ReleaseViews();
    investmentConfig = nullptr;
}

// Gives null when the template cannot be loaded or lacks the component, and callers test for that.
// An instance of the wrong kind goes back to the pool, as nobody else would hold it.
template <class T>
T* BaseInvestmentLocator::LoadView(const std::string& templateName) {
    AssetPoolManager& pool = AssetPoolManager::instance();
    Node* instance = pool.LoadAsset(templateName);
    T* view = instance ? instance->GetComponent<T>() : nullptr;
    if (view) {
        instance->SetParent(&node());
    } else if (instance) {
        pool.ReleaseAsset(instance);
        Log::Warning("{}does not have an {} component.", templateName, ClassNameOf<T>());
    } else {
        Log::Warning("Unable to load {}.", templateName);
    }
    return view;
}

void BaseInvestmentLocator::LoadViews() {
    if (!investmentConfig)
        return Log::Warning("Unable to load investmentScenery, investmentConfig is null.");
    investmentScenery = LoadView<InvestmentScenery>("InvestmentScenery_" + investmentConfig->name);
    if (investmentScenery)
        investmentScenery->Populate(*this, flipScenery);

    // A decorative investment has no price to show, so its investmentUI stays null.
    if (investmentConfig->type != InvestmentType::Decorative)
        investmentUI = LoadView<InvestmentUI>(BUY_INVESTMENT_UI_PREFAB);
    // Hung elsewhere, the price still comes after its own building in the tree and so is drawn in front of it.
    if (investmentUI && displayParent) {
        investmentUI->node().SetParent(displayParent.get());
        displayParent->SetAsLastSibling();
    }
    if (investmentUI) {
        // Set before Populate, so that the offset is in place when the display is filled.
        investmentUI->builtOffset = builtDisplayOffset;
        investmentUI->Populate(investmentConfig);
    }
}

void BaseInvestmentLocator::ReleaseViews() {
    DisplayOnGameBoard();
    ReleaseWorkers();
    // Each field is cleared as its view is given back, so that nothing here still points at a node
    // in the pool.
    Release(std::exchange(investmentScenery, nullptr));
    Release(std::exchange(investmentUI, nullptr));
}

// Buys the first level for free choice of none: only at level 0, and only from the set prestige
// level on. A collector is bought whenever that holds, a seller only where the active level's
// config says so, and other types stay with the player.
void BaseInvestmentLocator::TryUnlockInvestment() {
    const PrestigeManager& prestige = PrestigeManager::instance();
    if (!investmentConfig || GetLevel() != 0 || prestige.GetTotalPrestigeLevel() < AUTO_UNLOCK_PRESTIGE_LEVEL)
        return;
    const bool unlocksSeller = prestige.activeLevelConfig() && prestige.activeLevelConfig()->autoUnlockSeller;
    const InvestmentType type = investmentConfig->type;
    if (type == InvestmentType::Collector || (type == InvestmentType::Seller && unlocksSeller))
        InvestmentManager::instance().PurchaseInvestment(investmentConfig->name, 1);
}

void BaseInvestmentLocator::TryAddDrones() {
    // A level above 0 also means that there is a config, since GetLevel gives 0 without one. The
    // lines below rely on that.
    if (GetLevel() <= 0)
        return;
    // Every drone that the rules give walks. Effects may multiply the count past what the rules can hold, and each
    // drone is a node: beyond the rules' own bound they would fill the memory.
    const int wanted =
        std::min(InvestmentManager::instance().GetInvestmentDroneCount(investmentConfig->name), MAX_INVESTMENT_DRONES);
    // With 2 drones and 5 wanted, three are added; if fewer are wanted, none is taken away. The
    // loop counts its own tries and not the list's size, so a drone that fails to load cannot keep
    // it running.
    for (int count = static_cast<int>(drones.size()); count < wanted; ++count)
        AddDrone();
}

void BaseInvestmentLocator::AddDrone() {
    Node* parent = GetDroneParent();
    if (!parent)
        return Log::Warning("Cannot add drone, drone parent is null.");
    const std::string& droneName = investmentConfig->droneName;
    Node* instance = AssetPoolManager::instance().LoadAsset(droneName);
    if (!instance)
        return Log::Warning("Cannot add drone, unable to create drone instance for {}.", droneName);
    auto* drone = instance->GetComponent<BaseInvestmentDrone>();
    if (!drone) {
        AssetPoolManager::instance().ReleaseAsset(instance);
        return Log::Warning("Cannot add drone, {} does not have a BaseInvestmentDrone component.", droneName);
    }
    instance->SetParent(parent);
    // The drone's index is the list's size before it is added, so the first gets 0 and each index
    // matches its place in the list.
    drone->Populate(*this, static_cast<int>(drones.size()));
    drones.push_back(drone);
}

void BaseInvestmentLocator::OnUpdate() {
    if (!populated)
        return;
    // Drones need a built investment and a running board. The scenery's information below is
    // refreshed without either.
    if (GetLevel() > 0 && Gameboard::IsRunning())
        Step();
    if (investmentScenery)
        investmentScenery->RefreshInfo();
}

void BaseInvestmentLocator::Step() {
    if (CanTriggerDrones() && IsAutomated())
        TriggerDrones();
}

// The same as Step but without asking for automation, so drones can be sent where the investment
// is not automated.
void BaseInvestmentLocator::TryTriggerDrones() {
    if (CanTriggerDrones())
        TriggerDrones();
}

void BaseInvestmentLocator::TriggerDrones() {
    // The starts are staggered: the first drone goes with no delay, the third after two times
    // TRIGGER_DELAY.
    for (size_t index = 0; index < drones.size(); ++index)
        drones[index]->Trigger(float(index) * BaseInvestmentDrone::TRIGGER_DELAY);
}

BaseInvestmentDrone* BaseInvestmentLocator::GetDrone(int index) const {
    return LocatorUtil::At(drones, index);
}

// False as well when there is no drone yet.
bool BaseInvestmentLocator::IsFirstDroneIdle() const {
    return GetDrone(0) && GetDrone(0)->IsIdle();
}

double BaseInvestmentLocator::GetDronesStashAmount() const {
    double sum = 0;
    for (const BaseInvestmentDrone* drone : drones)
        sum += drone ? drone->stashAmount : 0;
    return sum;
}

bool BaseInvestmentLocator::Holds(const std::string& investmentName) const {
    return investmentConfig && investmentConfig->name == investmentName;
}

// Level 0 stands both for an investment not yet bought and for a place without a config.
int BaseInvestmentLocator::GetLevel() const {
    return investmentConfig ? InvestmentManager::instance().GetInvestmentLevel(investmentConfig->name) : 0;
}

bool BaseInvestmentLocator::IsAutomated() const {
    return investmentConfig && InvestmentManager::instance().IsAutomationUnlocked(investmentConfig->name);
}

double BaseInvestmentLocator::GetStorage() const {
    return investmentConfig ? InvestmentManager::instance().GetInvestmentStorage(investmentConfig->name) : 0;
}

// Without a config the change is dropped.
void BaseInvestmentLocator::ModifyStorage(double delta) {
    if (investmentConfig)
        InvestmentManager::instance().ModifyInvestmentStorage(investmentConfig->name, delta);
}

double BaseInvestmentLocator::GetCurrentProductionSpeed() const {
    return investmentConfig ? investmentConfig->GetCurrentSpeed() : 0;
}

double BaseInvestmentLocator::GetCurrentCapacity() const {
    return investmentConfig ? InvestmentManager::instance().GetInvestmentCurrentCapacity(investmentConfig->name) : 0;
}

// An empty place answers with the points, so callers always get a resource name.
std::string BaseInvestmentLocator::GetResource() const {
    return investmentConfig ? investmentConfig->GetResource() : ResourceName::POINTS;
}
