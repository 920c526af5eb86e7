#pragma once

#include "ads/animals/Animal.h"

/// Lurks beside the level's campsite until it is tapped, and leaves.
class Wolf : public Animal {
public:
    int GetSpawnIndex(const std::vector<Ref<AnimalLocator>>&) const override { return GetCampsiteSpawnIndex(); }
    void Spawn(std::vector<Ref<AnimalLocator>> locators) override;
    void Despawn() override;
    std::string GetAnalyticsName() const override { return TownHappeningsEventArtAsset::WOLF; }
    void OnClick() override;

    // Set by the template.
    Ref<FrameAnimation> wolfGraphic;

private:
    int m_spawnLocatorIndex = 0;
};
