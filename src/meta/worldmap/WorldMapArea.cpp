/*
 * Colours the areas of the world map, passes on their clicks and plays the unlocking of a
 * district. A district starts locked when it is populated, and is then either set to unlocked at
 * once or animated. The animation runs as several routines side by side: one fade per visible
 * image and one delayed reveal.
 */
#include "meta/worldmap/WorldMapArea.h"

#include "content/assets/PrefabManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "meta/worldmap/DistrictMapMarker.h"

DESCRIBE(WorldMapArea, BaseBehaviour, images, colorLocked, colorUnlocked, OnClick);
DESCRIBE(WorldMapZone, WorldMapArea);
DESCRIBE(WorldMapDistrict, WorldMapArea, borderImagesActive, borderImagesInactive, lockLocationRect, animator,
         onUnlockObjects, onUnlockDelayTime);

void WorldMapArea::Populate(MapAreaDelegate onClick) {
    m_onClick = std::move(onClick);
}

void WorldMapArea::OnClick() {
    // An area populated without a handler ignores clicks.
    if (m_onClick)
        m_onClick(*this);
}

void WorldMapArea::SetLocked(bool locked) {
    for (Image* image : images)
        if (image)
            image->color = locked ? colorLocked : colorUnlocked;
}

void WorldMapDistrict::Populate(MapAreaDelegate onClick) {
    WorldMapArea::Populate(std::move(onClick));
    // Starting locked also creates the lock marker, which the unlock animation needs later.
    SetLocked(true);
}

void WorldMapDistrict::SetLocked(bool locked) {
    WorldMapArea::SetLocked(locked);
    if (!locked) {
        if (m_lockMarker)
            m_lockMarker->node().SetActive(false);
        // The direct way to unlock shows these objects at once, without the delay of the animated
        // way.
        for (Node* shown : onUnlockObjects)
            SetActive(shown, true, true);
    } else if (!m_lockMarker && lockLocationRect) {
        // The marker is made on the first locking and kept, so locking again does not stack a
        // second one.
        if (Node* lock = PrefabManager::instance().AddChildPrefab(lockLocationRect, LOCK_TEMPLATE))
            m_lockMarker = lock->GetComponent<MapLockMarker>();
    }
    SetActive(lockLocationRect.get(), false, true);
}

void WorldMapDistrict::AnimateUnlock() {
    for (Image* image : images)
        if (image && image->color.a > 0)
            StartRoutine(FadeOut(image, colorLocked.a));
    if (m_lockMarker)
        m_lockMarker->AnimateUnlock();
    StartRoutine(ShowUnlockObjects());
}

Routine WorldMapDistrict::FadeOut(Ref<Image> image, float fromAlpha) {
    // The image can vanish between two frames, so it is tested on each pass and again after the
    // loop. Halfway through, a start of 0.8 has come down to 0.4.
    for (float elapsed = 0; elapsed < IMAGE_FADE_TIME && image; elapsed += Time::deltaTime()) {
        image->color.a = Lerp(fromAlpha, 0, elapsed / IMAGE_FADE_TIME);
        co_await NextFrame();
    }
    if (image)
        image->color.a = 0;
}

Routine WorldMapDistrict::ShowUnlockObjects() {
    co_await Seconds(onUnlockDelayTime);
    for (Node* shown : onUnlockObjects)
        SetActive(shown, true, true);
}

void WorldMapDistrict::SetAsActiveDistrict(bool active) {
    // The two sets of borders are opposites: one shows whenever the other is hidden.
    for (Image* image : borderImagesActive)
        SetActive(image, active, true);
    for (Image* image : borderImagesInactive)
        SetActive(image, !active, true);
}
