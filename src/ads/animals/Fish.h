#pragma once

#include "ads/animals/Animal.h"

/// Swims from the first locator to the last, once, half seen through the water, and leaves there.
class Fish : public Animal {
public:
    /// `GoingBackward` is never entered.
    enum class State { Appearing = 0, Disappearing = 1, GoingForward = 2, GoingBackward = 3 };

    static constexpr float DISTANCE_EPSILON = 0.1f;

    int GetSpawnIndex(const std::vector<Ref<AnimalLocator>>&) const override { return 0; }
    void Spawn(std::vector<Ref<AnimalLocator>> locators) override;
    void Despawn() override;
    std::string GetAnalyticsName() const override { return TownHappeningsEventArtAsset::FISH; }
    void OnClick() override;

    State state() const { return m_state; }

    // Set by the template.
    Ref<FrameAnimation> fishGraphic;

private:
    void OnUpdate() override;
    void Appear(FrameAnimation* graphic);
    void Move();
    void SetNextDestination();

    /// In units a second; the offer's `speed` replaces it.
    float m_speed = 150;
    State m_state = State::Appearing;
    Vec2 m_destination;
    int m_currentLocatorIndex = 0;
    int m_spawnLocatorIndex = 0;
};
