/*
 * Stands an animal on its campsite locator and leaves it there until a tap. OnClick flips the
 * state, switches the graphic's clip, disables the button and despawns, in that order, so the
 * changed look is already in place when the delayed disappearing begins.
 */
#include "ads/animals/Sheep.h"

#include "content/audio/AudioManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"

DESCRIBE(Sheep, Animal, sheepGraphic);

namespace {

constexpr const char* SHEEP_SOUND = "Sheep";
constexpr const char* IS_SHEARED = "IsSheared";
constexpr float DISAPPEAR_DELAY = 1.5f;

} // namespace

void Sheep::Spawn(std::vector<Ref<AnimalLocator>> locators) {
    Animal::Spawn(std::move(locators));
    m_spawnLocatorIndex = GetSpawnIndex(m_locators);
    const AnimalLocator* stand = LocatorUtil::At(m_locators, m_spawnLocatorIndex);
    // Without a locator the sheep keeps its position and makes no sound.
    if (!stand)
        return;
    SetLocalPosition(stand->node().localPosition());
    m_state = State::Unsheared;
    AudioManager::instance().PlayEffect(SHEEP_SOUND);
}

void Sheep::OnClick() {
    Animal::OnClick();
    ChangeState();
    SetInteractable(button, false, true);
    Despawn();
}

void Sheep::ChangeState() {
    if (m_state == State::Unsheared) {
        m_state = State::Sheared;
        if (m_animator) {
            m_animator->SetBool(IS_SHEARED, true);
            m_animator->SetEnabled(false);
        }
    } else {
        m_state = State::Unsheared;
        if (m_animator)
            m_animator->SetBool(IS_SHEARED, false);
    }
    if (!sheepGraphic)
        return;
    // The clip is chosen by what the graphic is playing, not by m_state. The gesture is handed the
    // animator's normalizedTime, or 0 when there is no animator.
    if (sheepGraphic->clip == SHEEP_ANIMATION_SHEARD_IDLE)
        sheepGraphic->Play(SHEEP_ANIMATION_UNSHEARD_IDLE);
    else
        sheepGraphic->Play(SHEEP_ANIMATION_UNSHEARD_GESTURE, true, m_animator ? m_animator->normalizedTime() : 0);
}

void Sheep::Despawn() {
    Animal::Despawn();
    Disappear(sheepGraphic, DISAPPEAR_DELAY);
}
