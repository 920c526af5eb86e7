/*
 * Declares an animal with a fixed place and two looks; Spawn sets the place and the first look,
 * and a tap switches the look before the animal leaves.
 */
#pragma once

#include "ads/animals/Animal.h"

/// Grazes beside the level's campsite until it is tapped, is sheared, and leaves.
class Sheep : public Animal {
public:
    enum class State { Unsheared = 0, Sheared = 1 };

    // Compared with and passed to sheepGraphic as clip names, so these have to match the clips of
    // the template's graphic.
    static constexpr const char* SHEEP_ANIMATION_SHEARD_IDLE = "idleShear";
    static constexpr const char* SHEEP_ANIMATION_UNSHEARD_IDLE = "idle";
    static constexpr const char* SHEEP_ANIMATION_UNSHEARD_GESTURE = "Gesture";

    // The list is ignored, so the caller must check the index against its size.
    int GetSpawnIndex(const std::vector<Ref<AnimalLocator>>&) const override { return GetCampsiteSpawnIndex(); }
    void Spawn(std::vector<Ref<AnimalLocator>> locators) override;
    void Despawn() override;
    std::string GetAnalyticsName() const override { return TownHappeningsEventArtAsset::SHEEP; }
    void OnClick() override;

    State state() const { return m_state; }

    // Set by the template.
    Ref<FrameAnimation> sheepGraphic;

private:
    void ChangeState();

    int m_spawnLocatorIndex = 0;
    State m_state = State::Unsheared;
};
