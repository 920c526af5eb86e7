#pragma once

#include <functional>
#include <vector>

#include "framework/BaseBehaviour.h"

class Animator;
class MapLockMarker;

/// A part of a map's picture that can be locked, tinted as a whole, and tapped.
class WorldMapArea : public BaseBehaviour {
public:
    using MapAreaDelegate = std::function<void(WorldMapArea&)>;

    virtual void Populate(MapAreaDelegate onClick);
    virtual void OnClick();
    virtual void SetLocked(bool locked);

    std::vector<Ref<Image>> images;
    Color colorLocked{0, 0, 0, 0};
    Color colorUnlocked = Color::White();

protected:
    MapAreaDelegate m_onClick;
};

class WorldMapZone : public WorldMapArea {};

/// An area with a lock on it, which fades its cover away when it opens and then shows what it held back.
class WorldMapDistrict : public WorldMapArea {
public:
    static constexpr float IMAGE_FADE_TIME = 2.0f;
    static constexpr const char* LOCK_TEMPLATE = "MapLockIcon";

    /// Locks the district.
    void Populate(MapAreaDelegate onClick) override;
    void SetLocked(bool locked) override;
    void AnimateUnlock();
    void SetAsActiveDistrict(bool active);

    std::vector<Ref<Image>> borderImagesActive;
    std::vector<Ref<Image>> borderImagesInactive;
    Ref<Node> lockLocationRect;
    Ref<Animator> animator;
    std::vector<Ref<Node>> onUnlockObjects;
    float onUnlockDelayTime = 4;

private:
    Routine FadeOut(Ref<Image> image, float fromAlpha);
    Routine ShowUnlockObjects();

    Ref<MapLockMarker> m_lockMarker;
};
