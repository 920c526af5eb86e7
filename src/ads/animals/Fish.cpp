/*
 * Moves an animal once along its list of locators. Spawn puts it on the first one and starts a
 * fade; while that runs, arriving changes nothing, because SetNextDestination advances the index
 * in GoingForward alone. After the fade, each arrival picks the following locator until the last,
 * where the animal despawns; a tap makes it leave earlier.
 */
#include "ads/animals/Fish.h"

#include "ads/animals/TownHappeningsOfferConfigs.h"
#include "content/audio/AudioManager.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"

DESCRIBE(Fish, Animal, fishGraphic);

namespace {

constexpr const char* FISH_SOUND = "Fish";
constexpr float FADE_IN_SECONDS = 1;
/// Seen through the water.
constexpr float SWIMMING_ALPHA = 0.5f;
constexpr float DISAPPEAR_DELAY = 1;

} // namespace

void Fish::Spawn(std::vector<Ref<AnimalLocator>> locators) {
    Animal::Spawn(std::move(locators));
    if (const auto* offer = dynamic_cast<const TownHappeningsFishOfferConfig*>(offerConfig.get()))
        m_speed = offer->speed;
    m_spawnLocatorIndex = m_currentLocatorIndex = 0;
    if (const AnimalLocator* start = LocatorUtil::At(m_locators, 0)) {
        m_destination = start->node().localPosition();
        SetLocalPosition(m_destination);
    }
    // Set before Appear, which moves straight on to GoingForward when there is no graphic; the
    // other order would leave the fish in Appearing for good.
    m_state = State::Appearing;
    Appear(fishGraphic);
    AudioManager::instance().PlayEffect(FISH_SOUND);
}

void Fish::Appear(FrameAnimation* graphic) {
    if (!graphic) {
        m_state = State::GoingForward;
        return;
    }
    graphic->color.a = 0;
    Tween::Fade(*graphic, SWIMMING_ALPHA, FADE_IN_SECONDS).OnComplete([this] { m_state = State::GoingForward; });
}

void Fish::OnUpdate() {
    Move();
}

void Fish::Move() {
    if (Walk(m_destination, m_speed, DISTANCE_EPSILON))
        SetNextDestination();
}

void Fish::SetNextDestination() {
    if (m_state == State::GoingForward) {
        // With three locators the index runs 0, 1, 2, and arriving at 2 despawns. The signed size
        // matters for an empty list: 0 < -1 is false, where an unsigned size would wrap.
        if (m_currentLocatorIndex < std::ssize(m_locators) - 1) {
            ++m_currentLocatorIndex;
        } else {
            m_state = State::Disappearing;
            Despawn();
        }
    }
    if (const AnimalLocator* next = LocatorUtil::At(m_locators, m_currentLocatorIndex))
        m_destination = next->node().localPosition();
}

void Fish::Despawn() {
    Animal::Despawn();
    Disappear(fishGraphic, DISAPPEAR_DELAY);
}

void Fish::OnClick() {
    Animal::OnClick();
    SetInteractable(button, false, true);
    Despawn();
}
