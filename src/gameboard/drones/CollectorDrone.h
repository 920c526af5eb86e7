#pragma once

#include "gameboard/drones/BaseInvestmentDrone.h"
#include "production/investments/InvestmentStates.h"

class Gameboard;

/// Drives past the generators, loads until it is full or they are empty, and unloads at home. Point 0 of its path is
/// home, and point 2k + 1 the stop at plot k.
class CollectorDrone : public BaseInvestmentDrone {
public:
    void Populate(BaseInvestmentLocator& locator, int droneIndex) override;
    bool IsIdle() const override { return !triggered && state == InvestmentCollectorState::Idle; }
    bool CanCollectFromGenerator(int slot) const;
    bool CanCollectFromBoard() const;

    Ref<ProgressBarBehaviour> storageProgressBar;
    std::vector<Ref<Animator>> wagonAnimators;
    /// The wagon on its way out, and on its way home.
    Ref<Node> wagonUp;
    Ref<Node> wagonDown;

    /// A copy of the state that the investment manager holds.
    InvestmentCollectorState state = InvestmentCollectorState::Idle;
    /// The point at which the drone is, or to which it drives.
    int currentPathIndex = 0;
    // The seconds of this trip's phases.
    float travelCollectingTimer = 0;
    float travelLoadingTimer = 0;
    float travelReturningTimer = 0;
    float travelUnloadingTimer = 0;
    int returnStartPathIdex = 0;
    double stashAmountOnReturnStart = 0;

private:
    void OnCreate() override;
    void Step(float seconds) override;
    void ChangeState() override;
    Gameboard& board() const;
    bool IsAtStop() const { return currentPathIndex % 2 == 1; }
    void ForgetTrip();
    /// Each answers whether the work here is done.
    bool Load(float seconds);
    bool Unload(float seconds);
    bool HasStockFurtherOn() const;
    void HeadFor(int pathIndex);
    void InitializeMoveSpeed();
    void Animate();

    std::vector<Vec2> m_pathPoints;
    bool m_loadFull = false;
    float m_loadTimer = 0;
    /// That of the trip's first leg, which no later one passes.
    std::optional<float> m_initSpeed;
};
