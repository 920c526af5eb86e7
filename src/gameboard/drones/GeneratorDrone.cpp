/*
 * Makes one round per departure: Gather, GoToStorage, Deposit, ReturnToStart and back to Idle.
 * Step does the work of the current state and then calls ChangeState, which sets the next state
 * and, for a walk, the destination and the animation. Gather and Deposit take a single step each,
 * the two walks as many as the way needs. Populate has to find both points before it can work out
 * the speed from them.
 */
#include "gameboard/drones/GeneratorDrone.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "gameboard/AnimatorParameterNames.h"
#include "gameboard/locators/BaseInvestmentLocator.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "production/boosts/TraitManager.h"
#include "production/boosts/TraitUtil.h"
#include "production/investments/InvestmentConfig.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

DESCRIBE(GeneratorDrone, BaseInvestmentDrone, skins);

void GeneratorDrone::OnCreate() {
    Listen(TraitManager::traitChangedEvent, [this](const std::string& traitName) {
        // The check covers events that come before investmentConfig is set.
        if (investmentConfig &&
            TraitUtil::IsNameOf(traitName, TraitName::INVESTMENT_DRONE_MOVE_TIME_PREFIX, investmentConfig->name))
            InitializeMoveSpeed();
    });
}

void GeneratorDrone::Populate(BaseInvestmentLocator& locator, int droneIndex) {
    BaseInvestmentDrone::Populate(locator, droneIndex);
    state = State::Idle;
    const auto findPoint = [&](int slot, Vec2& point, std::string_view what) {
        if (const DroneLocator* anchor = locator.investmentScenery->GetDroneLocator(slot))
            point = anchor->node().localPosition();
        else
            Log::Warning("Unable to find locator for {} point.", what);
    };
    findPoint(0, m_startPoint, "start");
    findPoint(1, m_storagePoint, "storage");
    if (stashAmountLabel && (stashAmountLabel->node().scale().x < 0) != locator.flipScenery)
        TransformUtil::FlipTransformHorizontal(&stashAmountLabel->node());
    // With 3 skins, in a building whose sibling index is 2, drones 0, 1 and 2 take skins 2, 0 and
    // 1.
    if (spriteAnimator && !skins.empty())
        spriteAnimator->SetSkin(skins[(droneIndex + locator.node().siblingIndex()) % skins.size()]);
    node().SetLocalPosition(m_startPoint);
    InitializeMoveSpeed();
    SetVisible(false);
}

void GeneratorDrone::InitializeMoveSpeed() {
    // The distance counts twice because the move time covers the way there and back: 100 units
    // each way in 4 seconds gives 50 units a second.
    moveSpeed = SpeedFor(2 * (m_storagePoint - m_startPoint).length());
}

void GeneratorDrone::Step(float seconds) {
    switch (state) {
    case State::Idle:
        return;
    case State::Gather:
        ModifyStash(investmentLocator->GetCurrentCapacity());
        break;
    case State::Deposit:
        // The deposit reads stashAmount, so it must come before ResetStash sets that to 0.
        investmentLocator->ModifyStorage(stashAmount);
        ResetStash();
        break;
    case State::GoToStorage:
    case State::ReturnToStart:
        if (!Walk(seconds))
            return;
    }
    ChangeState();
}

void GeneratorDrone::ChangeState() {
    switch (state) {
    case State::Idle:
        state = State::Gather;
        break;
    case State::Gather:
        state = State::GoToStorage;
        m_destination = m_storagePoint;
        SetVisible(true);
        SetAnimatorTrigger(AnimatorParameterNames::WALK_RIGHT);
        break;
    case State::GoToStorage:
        state = State::Deposit;
        break;
    case State::Deposit:
        state = State::ReturnToStart;
        m_destination = m_startPoint;
        SetAnimatorTrigger(AnimatorParameterNames::WALK_LEFT);
        break;
    case State::ReturnToStart:
        state = State::Idle;
        triggered = false;
        SetVisible(false);
        break;
    }
}
