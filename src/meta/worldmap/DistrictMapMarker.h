#pragma once

#include "engine/motion/Tween.h"
#include "meta/worldmap/WorldMapMarker.h"

class Animator;
class ShineEffect;

/// A district's marker on a map: active, passed or locked, with its own small animations.
class DistrictMapMarker : public WorldMapMarker {
public:
    static constexpr float SCALE_TWEEN_TIME = 0.33f;

    void Populate(int zoneNumber, int districtNumber);
    using WorldMapMarker::Populate;
    void SetIconSprite(const Sprite& sprite);
    void OnClick() override;
    void Hide();
    void Show();
    void SetAsActiveMarker(bool active);
    /// At once, or over `SCALE_TWEEN_TIME`.
    void SetScale(float scale, bool immediate);
    void AnimateMarker();
    void SetAsPreviousMarker();

    Ref<Animator> animator;
    Ref<Image> iconImage;
    Ref<Image> shadowImage;
    Ref<Image> lockImage;
    Ref<Image> completeIconImage;
    Ref<ShineEffect> iconFX;
    Ref<Node> arrowContainer;
    Color colorActiveBackground;
    Color colorActiveIcon;
    Color colorLocked;
    Color colorUnlocked;
    float inactiveScale = 1;
    int district = 0;
    int zone = 0;

private:
    void Trigger(const char* name);

    bool m_hidden = false;
    Tween m_scaleTween;
};

/// The lock over a district that is not open yet.
class MapLockMarker : public WorldMapMarker {
public:
    void AnimateUnlock();

    Ref<Animator> animator;
};
