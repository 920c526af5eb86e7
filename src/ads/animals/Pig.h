#pragma once

#include "ads/animals/Animal.h"

/// Walks from its spawn locator to the last one and back, and leaves there.
class Pig : public Animal {
public:
    enum class State { Appearing = 0, Disappearing = 1, GoingForward = 2, GoingBack = 3 };
    enum class Direction { RightUp = 0, RightDown = 1, LeftUp = 2, LeftDown = 3 };

    static constexpr float DISTANCE_EPSILON = 0.1f;

    /// The further the level's running generators reach, the nearer to the start of the path.
    int GetSpawnIndex(const std::vector<Ref<AnimalLocator>>& locators) const override;
    void Spawn(std::vector<Ref<AnimalLocator>> locators) override;
    void Despawn() override;
    std::string GetAnalyticsName() const override { return TownHappeningsEventArtAsset::PIG; }
    void OnClick() override;

    State state() const { return m_state; }

    // Set by the template.
    std::vector<Ref<Animator>> pigAnimators;
    Ref<FrameAnimation> pigUp;
    Ref<FrameAnimation> pigDown;

private:
    void OnUpdate() override;
    void Appear(FrameAnimation* graphic);
    void Move();
    void SetNextDestination();
    void UpdateView();
    void Turn(Direction direction);

    /// In units a second; the offer's `speed` replaces it.
    float m_speed = 300;
    Direction m_currentDirection = Direction::RightUp;
    State m_state = State::Appearing;
    Vec2 m_destination;
    int m_currentLocatorIndex = 0;
    int m_spawnLocatorIndex = 0;
};
