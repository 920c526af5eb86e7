#pragma once

#include <optional>

#include "gameboard/drones/BaseInvestmentDrone.h"
#include "production/investments/InvestmentStates.h"

class InvestmentAutomationButtonContainer;
class ParticleSystem;
class ShineEffect;

/// Loads from the collector's storage, takes the load to the exit and sells it there, and comes back from the entry.
class SellerDrone : public BaseInvestmentDrone {
public:
    static constexpr const char* DRONE_SCALE_CONTAINER = "DroneScaleContainer";
    static constexpr const char* DRONE_IMAGES = "DroneImages";

    void Populate(BaseInvestmentLocator& locator, int droneIndex) override;
    bool IsIdle() const override { return !triggered && state == InvestmentSellerState::Idle; }

    /// Joins `onSellerDroneStateChangeEvent` in place of any earlier handler of that listener.
    template <class Handler>
    void SetOnSellerStateChanged(Tracked& listener, Handler handler) {
        listener.StopListening(onSellerDroneStateChangeEvent);
        listener.Listen(onSellerDroneStateChangeEvent, std::move(handler));
    }

    /// `Entering` follows a sale.
    Event<SellerDrone&> onSellerDroneStateChangeEvent;

    Ref<ProgressBarBehaviour> storageProgressBar;
    Ref<Node> storageProgressBarContainer;
    Ref<InvestmentAutomationButtonContainer> automationFeatureButtonContainer;
    std::vector<Ref<Animator>> boatAnimators;
    /// Active while it moves.
    std::vector<Ref<ParticleSystem>> boatParticles;
    Ref<Node> idleParticles;
    /// Takes the place of `skeletonImages` while the drone waits for a tap.
    Ref<Node> shinyEffect;
    std::vector<Ref<Node>> skeletonImages;

    /// A copy of the state that the investment manager holds.
    InvestmentSellerState state = InvestmentSellerState::Idle;
    /// The seller is automated.
    bool isUnlocked = false;
    // The seconds of this trip's phases.
    float travelLoadingTimer = 0;
    float travelEnteringTimer = 0;
    float travelExitingTimer = 0;

private:
    void OnCreate() override;
    void Step(float seconds) override;
    void ChangeState() override;
    double GetCollectorStorage() const;
    /// Answers whether it is time to leave.
    bool Load(float seconds);
    void Travel(float seconds);
    void Sell();
    void InitializeMoveSpeed();
    void OnInvestmentStateModified(const std::string& investmentName);
    void ToggleStorageProgressBar();
    void HandleBoatShiny(bool mustShine);
    void FaceDestination(Vec2 destination);

    Vec2 m_entryPoint;
    Vec2 m_loadingPoint;
    Vec2 m_exitPoint;
    float m_loadTimer = 0;
    std::vector<Ref<ShineEffect>> m_droneImageShines;
    RoutineHandle m_shineDelay;
    /// The scale of `scaleContainer` as the template draws it.
    std::optional<Vec2> m_drawnScale;
};
