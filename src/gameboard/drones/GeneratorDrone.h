#pragma once

#include "gameboard/drones/BaseInvestmentDrone.h"

/// Carries one cycle's goods from the building's door to its storage. The way there and back takes the move time.
class GeneratorDrone : public BaseInvestmentDrone {
public:
    enum class State { Idle, Gather, GoToStorage, Deposit, ReturnToStart };

    void Populate(BaseInvestmentLocator& locator, int droneIndex) override;
    bool IsIdle() const override { return !triggered && state == State::Idle; }

    /// The animator's skins, which the drones of a building take in turn.
    std::vector<std::string> skins;
    State state = State::Idle;

private:
    void OnCreate() override;
    void Step(float seconds) override;
    void ChangeState() override;
    void InitializeMoveSpeed();

    Vec2 m_startPoint;
    Vec2 m_storagePoint;
};
