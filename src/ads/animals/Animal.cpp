/*
 * Gives the board's animals their shared behaviour: taking taps, reporting the visit, walking and
 * fading out. Spawn stores the locators, binds the button and notes the time; OnClick marks the
 * visit as interacted; Despawn sends a report drawn from both. Despawn does not remove the node
 * here. Disappear does that, and the node's destruction raises animalDestroyedEvent.
 */
#include "ads/animals/Animal.h"

#include "content/audio/AudioManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "framework/preferences/PlayerPrefsManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/FeatureAnalyticsEvents.h"

DESCRIBE(Animal, BaseBehaviour, button, flyUpAttachment);

namespace {

constexpr const char* CAMPSITE_INVESTMENT_NAME = "Campsite";
/// A level's list begins with the seller and the collector.
constexpr int FIRST_PLOT_POSITION = 2;
constexpr float FADE_OUT_SECONDS = 0.1f;

void SetSortingLayer(Node& node) {
    if (Canvas* canvas = node.GetComponent<Canvas>())
        canvas->sortingLayer = Animal::GAMEBOARD_CANVAS_SORTING;
}

} // namespace

void Animal::OnCreate() {
    m_animator = node().GetComponent<Animator>();
    m_graphic = node().GetComponent<FrameAnimation>();
}

void Animal::OnDestroy() {
    animalDestroyedEvent();
}

void Animal::Spawn(std::vector<Ref<AnimalLocator>> locators) {
    m_locators = std::move(locators);
    SetSortingLayer(node());
    if (button) {
        SetSortingLayer(button->node());
        // Dropped before it is bound, so that a repeated Spawn does not make one tap count twice.
        StopListening(button->onClick);
        Listen(button->onClick, &Animal::OnClick);
    }
    m_spawnTime = Time::realtime();
}

void Animal::OnClick() {
    // Set before the event, so that a listener that sends the animal off at once still gets the
    // tap into the report.
    m_interacted = 1;
    animalClickedEvent(*this);
}

void Animal::Despawn() {
    ReportExit();
}

void Animal::ReportExit() const {
    Vazorodo::TownHappeningsAnalyticsEvent event;
    event.happeningId = TownHappeningsEventIds::ANIMAL;
    event.artAsset = GetAnalyticsName();
    event.soundOn = !PlayerPrefsManager::instance().muteEffects();
    event.interacted = m_interacted;
    event.timeToInteract = m_interacted > 0 ? static_cast<float>(Time::realtime() - m_spawnTime) : 0;
    Vazorodo::AnalyticsHelper::TrackEvent(event);
}

// With "Campsite" at position 5 of the active level's list the answer is 5 - 2 = 3. Entries
// without an investment config are passed over but still count as positions.
int Animal::GetCampsiteSpawnIndex() {
    const PrestigeInvestmentConfigs& listed = PrestigeManager::instance().activeInvestments();
    const InvestmentManager& investments = InvestmentManager::instance();
    for (int position = 0; position < std::ssize(listed); ++position) {
        const auto config = investments.GetInvestmentConfig(listed[position]->name);
        if (config && config->name == CAMPSITE_INVESTMENT_NAME)
            return position - FIRST_PLOT_POSITION;
    }
    return -FIRST_PLOT_POSITION;
}

void Animal::SetLocalPosition(Vec2 position) {
    node().SetLocalPosition(position);
}

// At speed 50 and a frame of 0.1 s the step is 5: from 0 towards 10 the animal reaches 5, then
// exactly 10, since a step never overshoots. Arrival is answered by the next call. An epsilon of 0
// or more also keeps the division from meeting a zero distance.
bool Animal::Walk(Vec2 destination, float speed, float epsilon) {
    const Vec2 position = node().localPosition();
    const Vec2 toDestination = destination - position;
    const float distance = toDestination.length();
    if (distance <= epsilon)
        return true;
    const float step = speed * Time::deltaTime();
    SetLocalPosition(step >= distance ? destination : position + toDestination * (step / distance));
    return false;
}

void Animal::Disappear(FrameAnimation* graphic, float seconds, const std::string& sound) {
    if (!graphic) {
        node().Destroy();
        return;
    }
    StartRoutine(FadeOut(graphic, seconds, sound));
}

// Takes its arguments by value because the routine outlives the call that started it.
Routine Animal::FadeOut(Ref<FrameAnimation> graphic, float seconds, std::string sound) {
    if (!sound.empty()) {
        AudioManager& audio = AudioManager::instance();
        audio.PlayEffect(sound);
        // A negative time means the length of the sound, or no wait if the clip is missing.
        // Without a sound it is raised to 0 below.
        if (seconds < 0) {
            const Sound clip = audio.GetAudioClip(sound);
            seconds = clip ? static_cast<float>(clip->length()) : 0;
        }
    }
    co_await Seconds(std::max(seconds, 0.0f));
    // The graphic may have gone during the wait; the node is then destroyed without a fade.
    if (!graphic) {
        node().Destroy();
        co_return;
    }
    Tween::Fade(*graphic, 0, FADE_OUT_SECONDS).OnComplete([this] { node().Destroy(); });
}
