/*
 * Flies one pooled icon: it turns upright while it scatters around its start, then heads for the
 * target and hands itself back to the pool on landing. The release cancels its tweens and restores
 * the sprite remembered at creation, so a sprite set for one flight does not show up in the next.
 */
#include "ui/doobers/Doober.h"

#include "engine/scene/Scene.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"

DESCRIBE(Doober::Options, void, spawnTime, delayBetweenSpawns, tweenDelay, tweenUpTime, tweenToPositionTime,
         initialRotation, randomSpawnRange);
DESCRIBE(Doober, Component, image, options);

void Doober::OnCreate() {
    if (image)
        m_ownSprite = image->sprite;
}

void Doober::SetSprite(Sprite sprite) {
    if (image)
        image->sprite = std::move(sprite);
}

void Doober::Fly(Vec2 from, Vec2 to, float extraDelay) {
    const auto within = [](float range) { return Service<Random>().Range(-range, range); };
    node().SetPosition(from);
    node().SetRotation(within(options.initialRotation));
    const Vec2 scatter{within(options.randomSpawnRange), within(options.randomSpawnRange)};

    Tween::Rotate(node(), 0, options.tweenUpTime).SetEase(Ease::InExpo).SetDelay(options.tweenDelay);
    Tween::Move(node(), from + scatter, options.tweenToPositionTime).SetEase(Ease::OutCubic);
    moveTween = Tween::Move(node(), to, options.tweenUpTime).SetEase(Ease::InCubic);
    // The wait covers the scatter, so the two moves do not overlap: with the default options the
    // flight starts after 0 + 0.2 seconds plus `extraDelay`.
    moveTween.SetDelay(options.tweenDelay + options.tweenToPositionTime + extraDelay);
    moveTween.OnComplete(Guard([this] { AssetPoolManager::instance().ReleaseAsset(&node()); }));
}

void Doober::AssetPoolRelease() {
    Tween::CancelAll(node());
    SetSprite(m_ownSprite);
}
