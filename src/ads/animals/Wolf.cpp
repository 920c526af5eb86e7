/*
 * Places an animal on its campsite locator, where it waits without moving until a tap disables its
 * button and despawns it.
 */
#include "ads/animals/Wolf.h"

#include "engine/motion/FrameAnimation.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"

DESCRIBE(Wolf, Animal, wolfGraphic);

namespace {

constexpr float DISAPPEAR_DELAY = 1;

} // namespace

void Wolf::Spawn(std::vector<Ref<AnimalLocator>> locators) {
    Animal::Spawn(std::move(locators));
    m_spawnLocatorIndex = GetSpawnIndex(m_locators);
    // Without a locator at the index the wolf stays where its parent put it.
    if (const AnimalLocator* stand = LocatorUtil::At(m_locators, m_spawnLocatorIndex))
        SetLocalPosition(stand->node().localPosition());
}

void Wolf::OnClick() {
    Animal::OnClick();
    SetInteractable(button, false, true);
    Despawn();
}

void Wolf::Despawn() {
    Animal::Despawn();
    Disappear(wolfGraphic, DISAPPEAR_DELAY);
}
