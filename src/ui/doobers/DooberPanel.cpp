/*
 * Turns a reward into a batch of flying icons. Both entry points settle the template, the start
 * and the end, then hand a batch to one routine, which takes icons from the pool one after
 * another, aims each at the target and raises the start and end events. Flyovers differ in that
 * they take a randomly drawn path and live in a container of their own, through which they can be
 * paused, counted or dismissed together.
 */
#include "ui/doobers/DooberPanel.h"

#include "content/assets/PrefabManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "framework/performance/QualitySettingsHelper.h"
#include "ui/core/ViewManager.h"
#include "ui/doobers/IDooberTarget.h"
#include "ui/doobers/InteractableDoober.h"
#include "ui/widgets/UIUtil.h"

DESCRIBE(DooberPanel::FlyoverPath, void, start, end);
DESCRIBE(DooberPanel, Component, dooberPrefab, flyoverDooberContainer, flyoverLocators);

namespace {

constexpr std::string_view NO_TARGET = "Cannot add generic doobers; target transform is null.";

} // namespace

RoutineHandle DooberPanel::AddDoobers(const std::string& name, Sprite sprite, int amount, Node* origin) {
    if (Node* target = FindDooberTarget(name))
        return StartRoutine(FlyBatch({dooberPrefab, {name, std::move(sprite), amount, origin}, target}));
    Log::Warning(NO_TARGET);
    return {};
}

void DooberPanel::AddFlyoverDoobers(const std::string& name, int amount, std::shared_ptr<Object> offerConfig) {
    if (flyoverLocators.empty())
        return Log::Warning(NO_TARGET);
    const FlyoverPath& path = flyoverLocators[Service<Random>().Range(0, static_cast<int>(flyoverLocators.size()))];
    PrefabManager& prefabs = PrefabManager::instance();
    const Template prefab = prefabs.GetPrefab(prefabs.GetPrefabNameForCurrentGameMode(name));
    // Without this component `Spawn` would put the icon on the panel's own layer, and it would
    // carry neither the offer nor a flight number.
    if (prefab && prefab.Has<InteractableDoober>())
        StartRoutine(FlyBatch({prefab, {name, nullptr, amount, path.start}, path.end, std::move(offerConfig)}));
}

Node* DooberPanel::FindDooberTarget(std::string_view name) const {
    if (const CanvasPanel* canvas = ViewManager::instance().canvasPanel())
        for (IDooberTarget* view : canvas->node().GetComponentsInChildren<IDooberTarget>())
            if (Node* target = view->TryGetDooberTarget(name))
                return target;
    return nullptr;
}

Vec2 DooberPanel::GetPositionRelative(const Node* other) const {
    // No node gives the zero position, which is what a request without an origin starts from.
    return other ? UIUtil::GetPositionRelative(*other, node()) : Vec2();
}

// Takes the batch by value, because the routine goes on after the caller has returned and needs
// its own copy across the waits.
Routine DooberPanel::FlyBatch(Batch batch) {
    // A batch that ends here raises neither event, so a listener must not rely on an end for each
    // request.
    if (!batch.prefab || Vazorodo::QualitySettingsHelper::IsLowEndDevice())
        co_return;
    // An amount of 25 flies 10 icons; zero or less flies none and raises no event.
    const int count = std::min(batch.config.amount, MAX_DOOBERS);
    const Vec2 from = GetPositionRelative(batch.config.origin);
    Vec2 to = GetPositionRelative(batch.target);
    float extraDelay = 0;

    for (int i = 0; i < count; ++i) {
        // Asked again before each icon, so a batch can halt midway while the main camera is
        // inactive and carry on afterwards.
        co_await Until([] { return ViewManager::instance().IsMainCameraActive(); });
        Doober* doober = Spawn(batch);
        if (!doober)
            continue;
        // Taken before the waits below, since the icon may be back in the pool or gone when they
        // end. The flight number later tells whether the icon still flies for this batch.
        const Doober::Options options = doober->options;
        const Ref<Node> icon = &doober->node();
        const auto* flyover = doober->As<InteractableDoober>();
        const unsigned flight = flyover ? flyover->flight() : 0;
        // A dialog that was the target may have closed since; the rest follow those that have left.
        if (batch.target)
            to = GetPositionRelative(batch.target);
        doober->Fly(from, to, extraDelay);
        // Adds to the gap that the spawn time makes: with a delay of 0.1 the first three icons
        // wait an extra 0, 0.1 and 0.2 seconds.
        extraDelay += options.delayBetweenSpawns;
        if (i == 0)
            dooberAnimationStartedEvent(batch.config.name);

        // The default of one second over 5 icons leaves 0.2 seconds after each, the last one
        // included.
        if (options.spawnTime > 0)
            co_await Seconds(options.spawnTime / count);
        if (i == count - 1) {
            co_await Seconds(options.tweenUpTime);
            dooberAnimationEndedEvent(batch.config.name);
            if (flyover)
                dooberFlyoverAnimationEndedEvent(StillOnFlight(icon, flight));
        }
    }
}

Node* DooberPanel::StillOnFlight(Node* icon, unsigned flight) {
    // Back in the pool, or taken by a later flight, it is no longer the icon whose flight ended.
    const auto* flyover = icon ? icon->GetComponent<InteractableDoober>() : nullptr;
    return flyover && flyover->flight() == flight ? icon : nullptr;
}

Doober* DooberPanel::Spawn(const Batch& batch) {
    Doober* doober = AssetPoolManager::instance().LoadComponentAsset<Doober>(batch.prefab);
    if (!doober)
        return nullptr;
    // Without a sprite in the request the icon keeps its own, which its last release put back.
    if (batch.config.sprite)
        doober->SetSprite(batch.config.sprite);

    Node* layer = &node();
    if (auto* flyover = doober->As<InteractableDoober>()) {
        flyover->dooberName = batch.config.name;
        flyover->offerConfig = batch.offerConfig;
        // `FindFlyovers` searches only this container, so a flyover must be placed here to be
        // paused, counted or dismissed.
        layer = flyoverDooberContainer;
    }
    if (layer)
        doober->node().SetParent(layer);
    else
        Log::Warning("Cannot add flyover doobers; flyoverDooberContainer is null.");
    return doober;
}

void DooberPanel::PlayAllInteractableDooberMoveAnimations(bool play) {
    // Holds just the flight to the end point; the opening scatter and turn are separate tweens and
    // play on.
    for (const InteractableDoober* flyover : FindFlyovers("PlayAllInteractableDooberMoveAnimations"))
        flyover->moveTween.SetPaused(!play);
}

int DooberPanel::GetNumInteractableDoobersOnScreen() const {
    return static_cast<int>(FindFlyovers("GetNumInteractableDoobersOnScreen").size());
}

void DooberPanel::DismissAllInteractableDoobers() {
    for (const InteractableDoober* flyover : FindFlyovers("DismissAllInteractableDoobers")) {
        // Stops further taps on an icon that is being dismissed. `AssetPoolAwake` turns the button
        // on again for a new flight.
        if (flyover->button)
            flyover->button->interactable = false;
        flyover->node().Destroy();
    }
}

std::vector<InteractableDoober*> DooberPanel::FindFlyovers(std::string_view caller) const {
    // Inactive flyovers are included, so hidden ones are counted, paused and dismissed too.
    if (flyoverDooberContainer)
        return flyoverDooberContainer->GetComponentsInChildren<InteractableDoober>(Include::Inactive);
    Log::Warning("Cannot {}; flyoverDooberContainer is null.", caller);
    return {};
}
