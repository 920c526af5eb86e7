/*
 * Drives the look of a district's marker through colours, child nodes, a scale tween and animator
 * triggers. The map picks one of two states, active (or locked) and passed, and each sets the
 * shared images again, so a marker can go from one to the other. Hiding and showing are separate
 * from these states and are remembered in a flag. The lock marker at the end only plays its
 * vanishing animation.
 */
#include "meta/worldmap/DistrictMapMarker.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteEffects.h"

DESCRIBE(DistrictMapMarker, WorldMapMarker, animator, iconImage, shadowImage, lockImage, completeIconImage, iconFX,
         arrowContainer, colorActiveBackground, colorActiveIcon, colorLocked, colorUnlocked, inactiveScale, district,
         zone);
DESCRIBE(MapLockMarker, WorldMapMarker, animator);

void DistrictMapMarker::Populate(int zoneNumber, int districtNumber) {
    zone = zoneNumber;
    district = districtNumber;
}

void DistrictMapMarker::SetIconSprite(const Sprite& sprite) {
    SetSprite(iconImage, sprite, true);
}

void DistrictMapMarker::OnClick() {
    WorldMapMarker::OnClick();
    Trigger("Fidget");
}

void DistrictMapMarker::Hide() {
    // The flag keeps a repeated call from starting the animation again. It begins as false, so
    // showing a new marker does nothing until it has been hidden once.
    if (m_hidden)
        return;
    Trigger("Hide");
    m_hidden = true;
}

void DistrictMapMarker::Show() {
    if (!m_hidden)
        return;
    Trigger("Appear");
    m_hidden = false;
}

void DistrictMapMarker::AnimateMarker() {
    Trigger("Activate");
}

// Inactive here means locked: the lock shows and both images take the locked colour.
void DistrictMapMarker::SetAsActiveMarker(bool active) {
    SetColor(shadowImage, active ? colorActiveBackground : colorLocked, true);
    SetColor(iconImage, active ? colorActiveIcon : colorLocked, true);
    SetActive(arrowContainer.get(), active, true);
    SetActive(lockImage.get(), !active, true);
    SetScale(active ? 1 : inactiveScale, false);
    // The tick goes in both cases, since the marker may have been shown as passed before.
    SetActive(completeIconImage.get(), false, true);
    SetEnabled(iconFX, active, true);
}

void DistrictMapMarker::SetAsPreviousMarker() {
    SetColor(shadowImage, colorUnlocked, true);
    SetEnabled(iconFX, false, true);
    SetScale(inactiveScale, false);
    SetActive(arrowContainer.get(), false, true);
    SetActive(completeIconImage.get(), true, true);
}

void DistrictMapMarker::SetScale(float scale, bool immediate) {
    // A tween still running would go on writing its own scale over the new one, so it is stopped
    // even when the change is immediate.
    m_scaleTween.Cancel();
    if (immediate)
        node().SetScale({scale, scale});
    else
        m_scaleTween = Tween::Scale(node(), scale, SCALE_TWEEN_TIME);
}

void DistrictMapMarker::Trigger(const char* name) {
    if (animator)
        animator->SetTrigger(name);
}

void MapLockMarker::AnimateUnlock() {
    // Only starts the animation. The node stays active until the district is set to unlocked.
    if (animator)
        animator->SetTrigger("Disappear");
}
