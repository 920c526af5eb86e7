/*
 * Runs the selling round: from Idle to Loading, by way of Waiting if the collector's storage is
 * empty, then Exiting, Entering and Idle again. Step reads the state from the investment manager,
 * does its work and calls ChangeState when that ends; ChangeState writes the new state back, since
 * the next Step would otherwise go on with the old one. Goods pass from the collector's storage to
 * the stash in Load, and between Exiting and Entering Sell turns the stash into an amount in the
 * resource manager.
 */
#include "gameboard/drones/SellerDrone.h"

#include "content/audio/AudioManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/SpriteEffects.h"
#include "gameboard/AnimatorParameterNames.h"
#include "gameboard/Gameboard.h"
#include "gameboard/automation/InvestmentAutomationButtonContainer.h"
#include "gameboard/displays/InvestmentProductionUIHelper.h"
#include "production/investments/InvestmentManager.h"
#include "state/resources/ResourceManager.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(SellerDrone, BaseInvestmentDrone, storageProgressBar, storageProgressBarContainer,
         automationFeatureButtonContainer, boatAnimators, boatParticles, idleParticles, shinyEffect, skeletonImages);

using enum InvestmentSellerState;

namespace {

constexpr float SHINE_DELAY = 1.5f;

} // namespace

void SellerDrone::OnCreate() {
    // Inactive nodes are searched too, so that images hidden at creation also get their shine
    // switched later.
    if (const Node* body = node().FindChild(DRONE_SCALE_CONTAINER))
        if (const Node* images = GameObjectUtil::FindChild(body, DRONE_IMAGES))
            for (ShineEffect* shine : images->GetComponentsInChildren<ShineEffect>(Include::Inactive))
                m_droneImageShines.push_back(shine);

    Listen(InvestmentManager::investmentPurchasedEvent, [this](const std::string& name, const Rewards&, bool, bool) {
        if (Serves(name))
            ShowLoad(storageProgressBar, true);
    });
    Listen(InvestmentManager::investmentAutomationUnlockedEvent, &SellerDrone::OnInvestmentStateModified);
    Listen(InvestmentManager::investmentStateModifiedEvent, &SellerDrone::OnInvestmentStateModified);
}

void SellerDrone::Populate(BaseInvestmentLocator& locator, int droneIndex) {
    BaseInvestmentDrone::Populate(locator, droneIndex);
    state = Idle;
    // The drones of one investment share the stored state, so one reset is enough.
    if (droneIndex == 0)
        InvestmentManager::instance().SetInvestmentSellerState(investmentConfig->name, state);

    if (const auto& points = locator.gameboard->sellerDroneLocators; points.size() >= 3) {
        m_entryPoint = points[0]->node().localPosition();
        m_loadingPoint = points[1]->node().localPosition();
        m_exitPoint = points[2]->node().localPosition();
        node().SetLocalPosition(m_loadingPoint);
        FaceDestination(m_loadingPoint);
    } else {
        Log::Warning("Unable to find locators for collecting.");
    }
    if (automationFeatureButtonContainer)
        automationFeatureButtonContainer->Populate(investmentConfig);
    for (ParticleSystem* wake : boatParticles)
        SetActive(wake, false);
    // Sets isUnlocked, which HandleBoatShiny reads on the next line.
    OnInvestmentStateModified(investmentConfig->name);
    HandleBoatShiny(true);
    InitializeMoveSpeed();
    ToggleStorageProgressBar();
}

void SellerDrone::InitializeMoveSpeed() {
    // The jump from the exit to the entry takes no time and is left out. Legs of 30 and 50 units
    // with a move time of 4 seconds give 20 units a second: 1.5 seconds in and 2.5 out.
    moveSpeed = SpeedFor((m_loadingPoint - m_entryPoint).length() + (m_exitPoint - m_loadingPoint).length());
}

double SellerDrone::GetCollectorStorage() const {
    return investmentLocator->gameboard->GetCollectorStorage();
}

void SellerDrone::Step(float seconds) {
    state = InvestmentManager::instance().GetInvestmentSellerState(investmentConfig->name);
    switch (state) {
    case Idle:
        SetActive(idleParticles, true, true);
        travelLoadingTimer = travelEnteringTimer = travelExitingTimer = 0;
        break;
    case Waiting:
        if (GetCollectorStorage() > 0)
            ChangeState();
        break;
    case Loading:
        travelLoadingTimer += seconds;
        if (Load(seconds))
            ChangeState();
        break;
    case Entering:
    case Exiting:
        Travel(seconds);
        break;
    }
}

bool SellerDrone::Load(float seconds) {
    if ((m_loadTimer -= seconds) > 0)
        return false;
    m_loadTimer += LOAD_TICK_SECONDS;

    Gameboard& board = *investmentLocator->gameboard;
    const double room = investmentLocator->GetCurrentCapacity() - stashAmount;
    const double taken = std::min({GetCollectorStorage(), investmentLocator->GetCurrentProductionSpeed(), room});
    ModifyStash(taken);
    board.ModifyCollectorStorage(-taken);
    ShowLoad(storageProgressBar, true);
    // An empty storage is no reason to leave while a collector drone is unloading, since more may
    // come before the next tick. With storage 30, speed 20 and room 25, the drone takes 20, then
    // 5, and leaves full with 5 still in the storage.
    return taken == room || (GetCollectorStorage() <= 0 && !board.IsAnyCollectorDroneUnloading());
}

void SellerDrone::Travel(float seconds) {
    // Walk answers true in a step without movement, so that step turns the wakes off and counts
    // towards neither timer.
    const bool arrived = Walk(seconds);
    SetActive(idleParticles, false, true);
    for (ParticleSystem* wake : boatParticles)
        SetActive(wake, !arrived);
    if (arrived)
        ChangeState();
    else
        (state == Entering ? travelEnteringTimer : travelExitingTimer) += seconds;
}

void SellerDrone::Sell() {
    // Copied first, because ResetStash clears stashAmount.
    const double sold = stashAmount;
    ResetStash();
    ResourceManager::instance().ModifyResourceAmount(investmentLocator->GetResource(), sold);
}

void SellerDrone::ChangeState() {
    // A shine still pending from the last arrival must not start once the drone is on its next
    // round.
    m_shineDelay.Stop();
    switch (state) {
    case Idle:
        state = GetCollectorStorage() > 0 ? Loading : Waiting;
        break;
    case Waiting:
        state = Loading;
        HandleBoatShiny(false);
        break;
    case Loading:
        state = Exiting;
        m_destination = m_exitPoint;
        FaceDestination(m_destination);
        HandleBoatShiny(false);
        SetAnimatorTrigger(AnimatorParameterNames::WALK_RIGHT_DOWN, boatAnimators);
        AudioManager::instance().PlayEffect("Investment_Drone_" + investmentConfig->name);
        break;
    case Exiting:
        state = Entering;
        // Worked out anew each round, so a changed move time applies from here and not halfway
        // along a leg.
        InitializeMoveSpeed();
        Sell();
        // FaceDestination compares the destination with the node's position, so the jump to the
        // entry has to come first.
        node().SetLocalPosition(m_entryPoint);
        m_destination = m_loadingPoint;
        FaceDestination(m_destination);
        break;
    case Entering:
        state = Idle;
        triggered = false;
        SetAnimatorTrigger(AnimatorParameterNames::STOP_WALK, boatAnimators);
        m_shineDelay = CallAfter(SHINE_DELAY, [this] { HandleBoatShiny(true); });
        break;
    }
    m_loadTimer = LOAD_TICK_SECONDS;
    InvestmentManager::instance().SetInvestmentSellerState(investmentConfig->name, state);
    ToggleStorageProgressBar();
    // Raised last, so that handlers find the manager and the bar already updated to the new state.
    onSellerDroneStateChangeEvent(*this);
}

// The carrier is drawn walking to the left, and turns to walk to the right; its load's label and bar never turn. One
// that stands still faces as it is drawn.
void SellerDrone::FaceDestination(Vec2 destination) {
    if (!scaleContainer)
        return;
    // Kept from the first call, before any turn: reading it again after a turn would take the
    // mirrored scale for the drawn one.
    if (!m_drawnScale)
        m_drawnScale = scaleContainer->scale();
    const bool right = destination.x > node().localPosition().x;
    scaleContainer->SetScale({right ? -m_drawnScale->x : m_drawnScale->x, m_drawnScale->y});
}

void SellerDrone::ToggleStorageProgressBar() {
    // A round enters both Entering and Idle with the stash already sold, so there is no load to
    // show in them.
    SetActive(storageProgressBarContainer, state != Idle && state != Entering, true);
    ShowLoad(storageProgressBar, false);
}

void SellerDrone::OnInvestmentStateModified(const std::string& investmentName) {
    if (!Serves(investmentName))
        return;
    isUnlocked = InvestmentManager::instance().IsAutomationUnlocked(investmentName);
    const auto animationState = InvestmentProductionUIHelper::GetAnimationStateForRadialProgress(*investmentConfig);
    for (ShineEffect* shine : m_droneImageShines)
        shine->SetEnabled(animationState == ProductionAnimationState::WaitsForPlayer);
}

void SellerDrone::HandleBoatShiny(bool mustShine) {
    if (!shinyEffect)
        return;
    const bool shines = mustShine && !isUnlocked;
    shinyEffect->SetActive(shines);
    for (Node* image : skeletonImages)
        image->SetActive(!shines);
}
