/*
 * Gives a flying icon its tap, its drawing layer and its flight number. While enabled it follows
 * screens loading and unloading to switch between two sorting layers, and a prestige or the end of
 * its own flyover can remove it. A tap marks the icon, plays its effects and tells the listeners.
 * The flight number rises both when the pool hands the icon out and when it takes it back, so work
 * timed for an earlier flight can tell that it is out of date.
 */
#include "ui/doobers/InteractableDoober.h"

#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "progression/prestige/PrestigeManager.h"
#include "ui/core/BaseScreen.h"
#include "ui/core/ViewManager.h"
#include "ui/doobers/DooberPanel.h"

DESCRIBE(InteractableDoober, Doober, button, clickPFX, sortingLayerName, skeletonGraphic, OnClick);

namespace {

constexpr std::string_view CLICKED = "clicked";

} // namespace

void InteractableDoober::OnCreate() {
    Doober::OnCreate();
    // Read before a fade can change it, so that each new flight can start from this alpha.
    if (skeletonGraphic)
        m_ownAlpha = skeletonGraphic->color.a;
}

void InteractableDoober::OnEnable() {
    Listen(DooberPanel::dooberFlyoverAnimationEndedEvent, &InteractableDoober::OnFlyoverAnimationEnded);
    Listen(ViewManager::activeScreenUnloadedEvent, &InteractableDoober::OnScreenUnloaded);
    Listen(ViewManager::screenLoadedEvent, &InteractableDoober::OnScreenLoaded);
    Listen(PrestigeManager::onPrestigeEvent, &InteractableDoober::OnPrestige);
    StartRoutine(FixCanvasAtEndOfFrame());
}

void InteractableDoober::OnDisable() {
    // Dropped while disabled, so that an icon resting inactive does not answer a prestige or a
    // screen change.
    StopListening(DooberPanel::dooberFlyoverAnimationEndedEvent);
    StopListening(ViewManager::activeScreenUnloadedEvent);
    StopListening(ViewManager::screenLoadedEvent);
    StopListening(PrestigeManager::onPrestigeEvent);
}

Routine InteractableDoober::FixCanvasAtEndOfFrame() {
    co_await EndOfFrame();
    // The listeners hear only of later changes; this catches a screen that was already open when
    // the icon was enabled. A screen that is hidden counts as leaving the board uncovered.
    const BaseScreen* screen = ViewManager::instance().activeScreen();
    const bool covered = screen && screen->node().activeInHierarchy();
    SetSortingLayer(covered ? GAMEBOARD_CANVAS_SORTING : sortingLayerName);
}

void InteractableDoober::OnScreenLoaded(BaseScreen& /*screen*/) {
    SetSortingLayer(GAMEBOARD_CANVAS_SORTING);
}

void InteractableDoober::OnScreenUnloaded() {
    SetSortingLayer(sortingLayerName);
}

void InteractableDoober::SetSortingLayer(const std::string& layer) {
    if (auto* canvas = node().GetComponent<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingLayer = layer;
    }
}

void InteractableDoober::OnClick() {
    // Kept apart from the animator, so that `clicked()` also holds for a template that has none.
    m_clicked = true;
    m_animator = node().GetComponentInChildren<Animator>();
    if (m_animator)
        m_animator->SetBool(CLICKED, true);
    if (clickPFX) {
        clickPFX->node().SetActive(true);
        clickPFX->Play();
    }
    // Raised last, so listeners find the icon already marked as clicked.
    dooberClicked(*this);
}

void InteractableDoober::FadeDooberTo(float to, float duration, float delay) {
    if (skeletonGraphic)
        Tween::Fade(*skeletonGraphic, to, duration).SetDelay(delay);
}

void InteractableDoober::RemoveAfter(float seconds) {
    // The number is captured by value. A removal set in flight 3 finds 5 once the icon has been
    // released and handed out again, and does nothing.
    Tween::Delay(*this, seconds, [this, flight = m_flight] {
        if (flight == m_flight)
            node().Destroy();
    });
}

// An icon that nobody tapped is left alone here; its own landing returns it to the pool.
void InteractableDoober::OnFlyoverAnimationEnded(Node* ended) {
    // Another flight's end, or that of this icon's earlier flight, says nothing about this one.
    if (ended == &node() && clicked())
        node().Destroy();
}

void InteractableDoober::OnPrestige() {
    node().Destroy();
}

void InteractableDoober::AssetPoolAwake() {
    Doober::AssetPoolAwake();
    ++m_flight;
    m_clicked = false;
    // `clicked()` takes a known animator for a tap, so this has to be reset along with the flag.
    m_animator = nullptr;
    if (auto* animator = node().GetComponentInChildren<Animator>(Include::Inactive))
        animator->SetBool(CLICKED, false);
    if (clickPFX) {
        // Drops particles left from an earlier tap, which would otherwise belong to the wrong
        // flight.
        clickPFX->Clear();
        clickPFX->node().SetActive(false);
    }
    if (skeletonGraphic)
        skeletonGraphic->color.a = m_ownAlpha;
    if (button)
        button->interactable = true;
}

void InteractableDoober::AssetPoolRelease() {
    Doober::AssetPoolRelease();
    // The flight is over: whatever was timed for it is now void, the fade of its picture too.
    ++m_flight;
    if (skeletonGraphic)
        Tween::CancelAll(skeletonGraphic->node());
}
