#pragma once

#include "content/pools/AssetPoolManager.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/Tween.h"

class Image;

/// A pooled icon that scatters from where a reward was earned and then flies to its counter.
class Doober : public Component, public IAssetPoolable {
public:
    /// In scaled seconds and canvas units.
    struct Options {
        /// For the whole batch.
        float spawnTime = 1;
        /// Each icon leaves so much later than the one before.
        float delayBetweenSpawns = 0;
        float tweenDelay = 0;
        float tweenUpTime = 1.2f;
        float tweenToPositionTime = 0.2f;
        float initialRotation = 45;
        float randomSpawnRange = 100;
    };

    void SetSprite(Sprite sprite);
    /// Between two anchored positions. On landing it goes back to the pool.
    void Fly(Vec2 from, Vec2 to, float extraDelay);
    void AssetPoolRelease() override;

    Ref<Image> image;
    Options options;
    /// The flight to the target.
    Tween moveTween;

protected:
    void OnCreate() override;

private:
    Sprite m_ownSprite;
};
