#pragma once

#include "content/pools/AssetPoolManager.h"
#include "framework/BaseBehaviour.h"
#include "production/investments/InvestmentStates.h"

class AmountVisualizationBehaviour;
class Animator;
class BaseInvestmentLocator;
class IconAndAmountBehaviour;
class ProgressBarBehaviour;
class SkinByLoad;
struct InvestmentConfig;

/// A figure that carries stock from one storage to another. What it carries is never saved.
class BaseInvestmentDrone : public BaseBehaviour, public IAssetPoolable {
public:
    static constexpr float DISTANCE_EPSILON = 0.1f;
    /// Seconds between the departures of one locator's drones.
    static constexpr float TRIGGER_DELAY = 0.5f;

    /// Starts the drone afresh, wherever it has been before.
    virtual void Populate(BaseInvestmentLocator& locator, int droneIndex);
    /// Leaves after the delay, unless it has been sent already.
    void Trigger(float delay);
    virtual bool IsIdle() const = 0;
    void OnClick();

    void AssetPoolAwake() override { m_poolName = node().name(); }
    void AssetPoolRelease() override;

    /// The visible body.
    Ref<Node> scaleContainer;
    Ref<Animator> spriteAnimator;
    Ref<IconAndAmountBehaviour> stashAmountLabel;
    Ref<Node> tutorialPointerTarget;
    std::vector<Ref<AmountVisualizationBehaviour>> amountVisualizations;
    std::vector<Ref<SkinByLoad>> skinsByLoad;

    std::shared_ptr<InvestmentConfig> investmentConfig;
    Ref<BaseInvestmentLocator> investmentLocator;
    double stashAmount = 0;
    /// In units a second.
    float moveSpeed = 0;
    /// From the request to leave until the drone is back in its first state.
    bool triggered = false;

protected:
    virtual void Step(float seconds) = 0;
    virtual void ChangeState() = 0;

    bool Serves(const std::string& investmentName) const;
    /// Moves towards `m_destination`. Answers true, without moving, once the drone is there.
    bool Walk(float seconds);
    /// The speed at which the distance takes the investment's move time.
    float SpeedFor(float distance) const;
    void ModifyStash(double delta) { SetStash(stashAmount + delta); }
    void ResetStash() { SetStash(0); }
    void SetVisible(bool visible);
    void SetAnimatorTrigger(std::string_view name, const std::vector<Ref<Animator>>& followers = {});
    void ShowLoad(ProgressBarBehaviour* bar, bool tween) const;

    Vec2 m_destination;

private:
    void OnUpdate() override;
    void SetStash(double amount);

    std::string m_poolName;
    /// Counted here and not by a routine, which would be lost when the building is rebuilt around the drone.
    std::optional<float> m_departureDelay;
};
