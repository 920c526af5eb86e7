/*
 * Walks an animal from a computed start to the end of its path and back again. Spawn fixes the
 * start index and fades the graphic in; once the fade ends, OnUpdate moves the animal, and each
 * arrival lets SetNextDestination choose the next locator or switch the state. UpdateView derives
 * the facing from the remaining way and fires the matching animator trigger. Returning to the
 * start, or a tap, ends in Despawn.
 */
#include "ads/animals/Pig.h"

#include "ads/animals/TownHappeningsOfferConfigs.h"
#include "content/audio/AudioManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "gameboard/Gameboard.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"

DESCRIBE(Pig, Animal, pigAnimators, pigUp, pigDown);

namespace {

constexpr const char* SQUEAL_SOUND = "Squeal";
constexpr const char* CAMPSITE_INVESTMENT_NAME = "Campsite";
constexpr float FADE_IN_SECONDS = 1;
/// The plot taken for a level whose generators do not run yet.
constexpr int DEFAULT_LAST_GENERATOR_POSITION = 1;

const char* TriggerOf(Pig::Direction direction) {
    switch (direction) {
    case Pig::Direction::RightUp:
        return "WalkRightUp";
    case Pig::Direction::RightDown:
        return "WalkRightDown";
    case Pig::Direction::LeftUp:
        return "WalkLeftUp";
    case Pig::Direction::LeftDown:
        return "WalkLeftDown";
    }
    // Reached just for a value outside the enum, since each enumerator returns above.
    return "";
}

/// The position in the level's list of the last investment that runs on the board as a generator.
int LastRunningGeneratorPosition() {
    const PrestigeInvestmentConfigs& listed = PrestigeManager::instance().activeInvestments();
    const InvestmentManager& investments = InvestmentManager::instance();
    // Searched from the end, so the first match is the furthest generator and the loop can stop
    // there.
    for (int position = static_cast<int>(listed.size()) - 1; position >= 0; --position) {
        const std::string& name = listed[position]->name;
        // These two entries take a position in the list but are passed over as generators.
        if (name == Gameboard::EMPTY_INVESTMENT_NAME || name == CAMPSITE_INVESTMENT_NAME)
            continue;
        // Being listed is not enough: the investment needs both a config and a generator state to
        // count as running.
        if (investments.GetInvestmentConfig(name) && investments.investmentGeneratorStates().contains(name))
            return position;
    }
    return DEFAULT_LAST_GENERATOR_POSITION;
}

} // namespace

// With 10 locators and the last running generator at position 3, the index is 10 - 2 - 3 = 5. A
// short path gives a negative result, for example 4 - 2 - 3 = -1, so the caller has to check the
// range; TownHappeningsManager destroys the animal in that case.
int Pig::GetSpawnIndex(const std::vector<Ref<AnimalLocator>>& locators) const {
    return static_cast<int>(locators.size()) - 2 - LastRunningGeneratorPosition();
}

void Pig::Spawn(std::vector<Ref<AnimalLocator>> locators) {
    Animal::Spawn(std::move(locators));
    if (const auto* offer = dynamic_cast<const TownHappeningsPigOfferConfig*>(offerConfig.get()))
        m_speed = offer->speed;
    // The start index is kept apart from the current one because it marks where the way back ends.
    m_spawnLocatorIndex = m_currentLocatorIndex = GetSpawnIndex(m_locators);
    if (const AnimalLocator* start = LocatorUtil::At(m_locators, m_currentLocatorIndex)) {
        m_destination = start->node().localPosition();
        SetLocalPosition(m_destination);
    }
    // Has to precede Appear, which without a graphic sets GoingForward at once and would otherwise
    // be overwritten.
    m_state = State::Appearing;
    Appear(pigDown);
}

void Pig::Appear(FrameAnimation* graphic) {
    // Played ahead of the null check, so a pig without a graphic still squeals.
    AudioManager::instance().PlayEffect(SQUEAL_SOUND);
    if (!graphic) {
        m_state = State::GoingForward;
        return;
    }
    graphic->color.a = 0;
    Tween::Fade(*graphic, 1, FADE_IN_SECONDS).OnComplete([this] { m_state = State::GoingForward; });
}

void Pig::OnUpdate() {
    // The pig stands still while it fades in or leaves; movement waits for the fade's callback to
    // set GoingForward.
    if (m_state == State::GoingForward || m_state == State::GoingBack)
        Move();
    UpdateView();
}

void Pig::Move() {
    if (Walk(m_destination, m_speed, DISTANCE_EPSILON))
        SetNextDestination();
}

// Called on arrival. With 8 locators and a start at 5, the index goes 5, 6, 7; arriving at 7
// changes the state but not the index, so the next arrival, at the same spot, begins the way back
// with 6 and then 5. Arriving at 5 again despawns the pig.
void Pig::SetNextDestination() {
    const int lastIndex = static_cast<int>(m_locators.size()) - 1;
    if (m_state == State::GoingForward) {
        if (m_currentLocatorIndex < lastIndex)
            ++m_currentLocatorIndex;
        else
            m_state = State::GoingBack;
    } else if (m_state == State::GoingBack) {
        if (m_currentLocatorIndex > m_spawnLocatorIndex) {
            --m_currentLocatorIndex;
        } else {
            // Leaving this state out would let later arrivals call Despawn again, as the index no
            // longer changes.
            m_state = State::Disappearing;
            Despawn();
        }
    }
    if (const AnimalLocator* next = LocatorUtil::At(m_locators, m_currentLocatorIndex))
        m_destination = next->node().localPosition();
}

// Picks one of four diagonal facings from the signs of x and y. A way that is exactly horizontal
// or vertical, or already finished, keeps the present facing. The comparison with
// m_currentDirection sends a trigger on a change of facing instead of on every update.
void Pig::UpdateView() {
    const Vec2 toDestination = m_destination - node().localPosition();
    if (toDestination.x > 0) {
        if (toDestination.y > 0 && m_currentDirection != Direction::RightUp)
            Turn(Direction::RightUp);
        else if (toDestination.y < 0 && m_currentDirection != Direction::RightDown)
            Turn(Direction::RightDown);
    } else if (toDestination.x < 0) {
        if (toDestination.y > 0 && m_currentDirection != Direction::LeftUp)
            Turn(Direction::LeftUp);
        else if (toDestination.y < 0 && m_currentDirection != Direction::LeftDown)
            Turn(Direction::LeftDown);
    }
}

void Pig::Turn(Direction direction) {
    const char* trigger = TriggerOf(direction);
    for (Animator* animator : pigAnimators)
        if (animator)
            animator->SetTrigger(trigger);
    if (m_animator)
        m_animator->SetTrigger(trigger);
    m_currentDirection = direction;
}

void Pig::Despawn() {
    Animal::Despawn();
    // The graphic to remove is the one on show: pigDown while its node is active, otherwise pigUp.
    FrameAnimation* graphic = pigDown && pigDown->node().activeSelf() ? pigDown.get() : pigUp.get();
    Disappear(graphic, -1, SQUEAL_SOUND);
}

void Pig::OnClick() {
    Animal::OnClick();
    SetInteractable(button, false, true);
    Despawn();
}
