/*
 * Drives one trip at a time from Idle through Waiting, CollectFromGenerators, Loading,
 * ReturnToStart and Unloading back to Idle. Step does the current state's work and calls
 * ChangeState once it is done; ChangeState picks the next state and, through HeadFor, the next
 * path point. The investment manager holds the state under the investment's name, so Step reads it
 * first and ChangeState writes it back. Goods move in batches from a generator's storage to the
 * stash in Load, and from the stash to the locator's storage in Unload.
 */
#include "gameboard/drones/CollectorDrone.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "gameboard/AnimatorParameterNames.h"
#include "gameboard/Gameboard.h"
#include "production/investments/InvestmentManager.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(CollectorDrone, BaseInvestmentDrone, storageProgressBar, wagonAnimators, wagonUp, wagonDown);

using enum InvestmentCollectorState;

void CollectorDrone::OnCreate() {
    Listen(InvestmentManager::investmentPurchasedEvent, [this](const std::string& name, const Rewards&, bool, bool) {
        if (Serves(name))
            ShowLoad(storageProgressBar, true);
    });
}

void CollectorDrone::Populate(BaseInvestmentLocator& locator, int droneIndex) {
    BaseInvestmentDrone::Populate(locator, droneIndex);
    state = Idle;
    // The state is stored by investment name and not by drone, so only the first drone resets it.
    if (droneIndex == 0)
        InvestmentManager::instance().SetInvestmentCollectorState(investmentConfig->name, state);
    currentPathIndex = 0;
    m_loadFull = false;
    ForgetTrip();
    SetActive(wagonUp, false, true);
    SetActive(wagonDown, true, true);

    m_pathPoints.clear();
    for (const DroneLocator* point : board().collectorDroneLocators)
        m_pathPoints.push_back(point->node().localPosition());
    if (m_pathPoints.empty())
        Log::Warning("Unable to find locators for collecting.");
    else
        node().SetLocalPosition(m_pathPoints.front());
    ShowLoad(storageProgressBar, false);
}

Gameboard& CollectorDrone::board() const {
    return *investmentLocator->gameboard;
}

bool CollectorDrone::CanCollectFromGenerator(int slot) const {
    return board().GetGeneratorResource(slot) == board().GetCollectorResource();
}

bool CollectorDrone::CanCollectFromBoard() const {
    const InvestmentManager& investments = InvestmentManager::instance();
    return std::ranges::any_of(investments.GetInvestmentsByType(InvestmentType::Generator), [&](const auto& generator) {
        return generator->GetResource() == investmentConfig->GetResource() &&
               investments.GetInvestmentStorage(generator->name) > 0;
    });
}

void CollectorDrone::ForgetTrip() {
    travelCollectingTimer = travelLoadingTimer = travelReturningTimer = travelUnloadingTimer = 0;
    returnStartPathIdex = 0;
    stashAmountOnReturnStart = 0;
    m_initSpeed.reset();
}

void CollectorDrone::Step(float seconds) {
    state = InvestmentManager::instance().GetInvestmentCollectorState(investmentConfig->name);
    bool done = false;
    switch (state) {
    case Idle:
        ForgetTrip();
        break;
    case Waiting:
        // HeadFor needs a point beyond home: on an empty path its clamp would get the upper bound
        // -1, below the lower bound 0. A drone without stops therefore stays in Waiting.
        done = m_pathPoints.size() > 1 && CanCollectFromBoard();
        break;
    case CollectFromGenerators:
        travelCollectingTimer += seconds;
        done = Walk(seconds);
        break;
    case Loading:
        travelLoadingTimer += seconds;
        done = Load(seconds);
        break;
    case ReturnToStart:
        travelReturningTimer += seconds;
        done = Walk(seconds);
        break;
    case Unloading:
        travelUnloadingTimer += seconds;
        done = Unload(seconds);
        break;
    }
    if (done)
        ChangeState();
}

bool CollectorDrone::Load(float seconds) {
    // Stops have odd indexes, so integer division gives the plot: point 1 is plot 0, point 5 is
    // plot 2.
    const int slot = currentPathIndex / 2;
    const double stock = board().GetGeneratorStorage(slot);
    if (stock <= 0 || !CanCollectFromGenerator(slot))
        return true;
    if ((m_loadTimer -= seconds) > 0)
        return false;
    // Adding the tick instead of assigning it keeps the overshoot: a timer at 0.1 less a frame of
    // 0.3 leaves -0.2, and the next batch comes 0.2 seconds sooner than a full tick.
    m_loadTimer += LOAD_TICK_SECONDS;

    const double speed = investmentLocator->GetCurrentProductionSpeed();
    const double room = investmentLocator->GetCurrentCapacity() - stashAmount;
    const double taken = std::min({stock, speed, room});
    // The minimum is an unchanged copy of one of the three amounts, so an exact comparison works.
    // With stock 50, speed 20 and room 30, the first batch is 20, and the second takes the last 10
    // of the room and sets m_loadFull.
    m_loadFull = taken == room;
    ModifyStash(taken);
    board().ModifyGeneratorStorage(slot, -taken);
    ShowLoad(storageProgressBar, true);
    // The stock was read before this batch, so a stock no greater than the speed means that the
    // batch emptied the generator, unless the room ran out first.
    return m_loadFull || stock <= speed;
}

bool CollectorDrone::Unload(float seconds) {
    if (stashAmount <= 0)
        return true;
    if ((m_loadTimer -= seconds) > 0)
        return false;
    m_loadTimer += LOAD_TICK_SECONDS;

    const double given = std::min(stashAmount, investmentLocator->GetCurrentProductionSpeed());
    ModifyStash(-given);
    investmentLocator->ModifyStorage(given);
    ShowLoad(storageProgressBar, true);
    return stashAmount <= 0;
}

bool CollectorDrone::HasStockFurtherOn() const {
    // A board may have more plots than its path has stops.
    for (int stop = currentPathIndex + 2; stop < std::ssize(m_pathPoints); stop += 2)
        if (board().GetGeneratorStorage(stop / 2) > 0)
            return true;
    return false;
}

void CollectorDrone::HeadFor(int pathIndex) {
    // The direction has to be found before currentPathIndex changes, since it compares the new
    // index with the old one.
    state = pathIndex > currentPathIndex ? CollectFromGenerators : ReturnToStart;
    currentPathIndex = std::clamp(pathIndex, 0, static_cast<int>(m_pathPoints.size()) - 1);
    m_destination = m_pathPoints[currentPathIndex];
    // A leg is two segments: from passing point to passing point on the way out, from stop to stop on the way home.
    if (IsAtStop() == (state == CollectFromGenerators))
        InitializeMoveSpeed();
}

void CollectorDrone::InitializeMoveSpeed() {
    // The point driven to is the middle of the leg, so the leg ends one point further: on leaving
    // home for point 1, the distance is measured to point 2.
    const int legEnd = currentPathIndex + (state == CollectFromGenerators ? 1 : -1);
    const Vec2 target = legEnd >= 0 && legEnd < std::ssize(m_pathPoints) ? m_pathPoints[legEnd] : Vec2{};
    const float speed = SpeedFor((target - node().localPosition()).length());
    if (!m_initSpeed)
        m_initSpeed = speed;
    // If the first leg gives 100 units a second, a later one that asks for 150 is driven at 100,
    // and one that asks for 60 at 60.
    moveSpeed = std::min(speed, *m_initSpeed);
}

void CollectorDrone::ChangeState() {
    m_loadTimer = LOAD_TICK_SECONDS;
    switch (state) {
    case Idle:
        state = Waiting;
        break;
    case Waiting:
        HeadFor(currentPathIndex + 1);
        break;
    case CollectFromGenerators:
        if (IsAtStop())
            state = Loading;
        else
            HeadFor(currentPathIndex + 1);
        break;
    case Loading:
        if (!m_loadFull && HasStockFurtherOn()) {
            HeadFor(currentPathIndex + 1);
        } else {
            returnStartPathIdex = currentPathIndex;
            stashAmountOnReturnStart = stashAmount;
            HeadFor(currentPathIndex - 1);
        }
        break;
    case ReturnToStart:
        if (currentPathIndex > 0)
            HeadFor(currentPathIndex - 1);
        else
            state = Unloading;
        break;
    case Unloading:
        state = Idle;
        triggered = false;
        m_loadFull = false;
        break;
    }
    Animate();
    // Without this, the next Step would read the old state back and repeat its work.
    InvestmentManager::instance().SetInvestmentCollectorState(investmentConfig->name, state);
    ShowLoad(storageProgressBar, false);
}

void CollectorDrone::Animate() {
    using namespace AnimatorParameterNames;
    if (state == Loading || state == Unloading)
        return SetAnimatorTrigger(STOP_WALK, wagonAnimators);
    if (state != CollectFromGenerators && state != ReturnToStart)
        return;

    const bool outbound = state == CollectFromGenerators;
    SetActive(wagonUp, outbound, true);
    SetActive(wagonDown, !outbound, true);
    // Only a slant that fits the trip, upwards on the way out or downwards on the way home, sets a
    // trigger; on other legs the animator gets no new one. An outbound way of (-3, 5) gives
    // WALK_LEFT_UP.
    const Vec2 way = m_destination - node().localPosition();
    if (way.x != 0 && outbound && way.y > 0)
        SetAnimatorTrigger(way.x > 0 ? WALK_RIGHT_UP : WALK_LEFT_UP, wagonAnimators);
    else if (way.x != 0 && !outbound && way.y < 0)
        SetAnimatorTrigger(way.x > 0 ? WALK_RIGHT_DOWN : WALK_LEFT_DOWN, wagonAnimators);
}
