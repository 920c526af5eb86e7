/*
 * Holds what drones share: the tie to a locator, the delayed departure, walking and the display of
 * the load. Populate has to come first, as it sets the locator and the config that other methods
 * read; AssetPoolRelease clears both, after which OnUpdate does nothing. While the game runs, each
 * update calls Step and then, once a triggered delay has run out, ChangeState.
 */
#include "gameboard/drones/BaseInvestmentDrone.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "gameboard/Gameboard.h"
#include "gameboard/drones/SkinByLoad.h"
#include "gameboard/scenery/AmountVisualizationBehaviour.h"
#include "production/investments/InvestmentManager.h"
#include "ui/progress/ProgressBarBehaviour.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

DESCRIBE(BaseInvestmentDrone, BaseBehaviour, scaleContainer, spriteAnimator, stashAmountLabel, tutorialPointerTarget,
         amountVisualizations, skinsByLoad, OnClick);

void BaseInvestmentDrone::Populate(BaseInvestmentLocator& locator, int droneIndex) {
    investmentLocator = &locator;
    investmentConfig = locator.investmentConfig;
    node().SetName(className() + std::to_string(droneIndex + 1));
    triggered = false;
    m_departureDelay.reset();
    ResetStash();
    for (AmountVisualizationBehaviour* display : amountVisualizations)
        display->Populate();
}

void BaseInvestmentDrone::AssetPoolRelease() {
    // The pool files an instance under its name.
    node().SetName(m_poolName);
    investmentLocator = nullptr;
    investmentConfig = nullptr;
}

void BaseInvestmentDrone::Trigger(float delay) {
    // Ignored while the drone is already triggered, so a second call can't restart or change the
    // delay.
    if (!std::exchange(triggered, true))
        m_departureDelay = delay;
}

void BaseInvestmentDrone::OnClick() {
    if (investmentLocator)
        investmentLocator->TryTriggerDrones();
}

void BaseInvestmentDrone::OnUpdate() {
    if (!investmentLocator || !Gameboard::IsRunning())
        return;
    const float seconds = Time::deltaTime();
    Step(seconds);
    if (m_departureDelay && (*m_departureDelay -= seconds) <= 0) {
        // Cleared before ChangeState, so a delay set during that call isn't wiped.
        m_departureDelay.reset();
        ChangeState();
    }
}

bool BaseInvestmentDrone::Serves(const std::string& investmentName) const {
    return investmentLocator && investmentConfig->name == investmentName;
}

// Arrival is reported by the call after the one that gets there. The step is capped at the whole
// way: 0.1 seconds at a speed of 200 over a distance of 10 gives 2, cut to 1, so the drone can't
// overshoot. The early return also avoids dividing by zero.
bool BaseInvestmentDrone::Walk(float seconds) {
    const Vec2 position = node().localPosition();
    const float distance = (m_destination - position).length();
    if (distance <= DISTANCE_EPSILON)
        return true;
    node().SetLocalPosition(Lerp(position, m_destination, std::min(moveSpeed * seconds / distance, 1.0f)));
    return false;
}

float BaseInvestmentDrone::SpeedFor(float distance) const {
    const float moveTime = InvestmentManager::instance().GetDroneMoveTime(investmentConfig->name);
    // A distance of 300 and a move time of 1.5 give 200, so a longer way takes the same time.
    return moveTime > 0 ? distance / moveTime : 0;
}

void BaseInvestmentDrone::SetStash(double amount) {
    stashAmount = amount;
    for (SkinByLoad* skin : skinsByLoad)
        skin->Show(amount > 0);
    if (stashAmountLabel)
        stashAmountLabel->RefreshAmount(amount);
    // Without a capacity there is no share to work out, so the displays keep their last one. A
    // load above the capacity shows as full.
    if (const double capacity = investmentLocator->GetCurrentCapacity(); capacity > 0)
        for (AmountVisualizationBehaviour* display : amountVisualizations)
            display->RefreshPercentage(static_cast<float>(std::min(amount / capacity, 1.0)));
}

void BaseInvestmentDrone::SetVisible(bool visible) {
    SetActive(scaleContainer, visible, true);
    SetActive(stashAmountLabel, visible, true);
}

void BaseInvestmentDrone::SetAnimatorTrigger(std::string_view name, const std::vector<Ref<Animator>>& followers) {
    if (spriteAnimator)
        spriteAnimator->SetTrigger(name);
    for (Animator* follower : followers)
        if (follower->activeAndEnabled())
            follower->SetTrigger(name);
}

void BaseInvestmentDrone::ShowLoad(ProgressBarBehaviour* bar, bool tween) const {
    if (!bar)
        return;
    bar->SetMaxValue(investmentLocator->GetCurrentCapacity());
    if (tween)
        bar->SetTweenValue(stashAmount);
    else
        bar->SetCurrentValue(stashAmount);
}
