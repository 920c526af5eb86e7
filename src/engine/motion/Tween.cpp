/*
 * Runs timed changes until they complete, are cancelled or lose their owner. The factories build a
 * step function and pass it to Start, which adds a TweenRun to the current scene's TweenSystem;
 * OnAnimate advances the live runs and then removes the ended ones. The system's list owns the
 * runs and handles hold weak pointers, so calls on a removed tween find nothing to change.
 * Cancelling only sets a flag, which keeps the list from shrinking while OnAnimate walks it.
 */
#include "engine/motion/Tween.h"

#include "engine/scene/Scene.h"

// Start fills the first four fields by position, so their order matters; the rest keep their
// defaults until a setter changes them.
struct TweenRun {
    TweenOwner owner;
    float seconds;
    std::function<void(float)> step;
    uint64_t startFrame;

    Ease ease = Ease::Linear;
    float delay = 0;
    int passes = 1;
    bool pingPong = false;
    bool unscaled = false;
    Action onComplete;

    double elapsed = 0;
    bool paused = false;
    bool ended = false;

    bool running() const { return !ended && owner.life.alive(); }

    void Advance(const Scene::Times& times) {
        // A paused tween gathers no time, not even towards its delay.
        if (paused)
            return;
        // The time of the frame in which a tween starts passed before it.
        const bool justStarted = times.frame == startFrame;
        // In the starting frame the elapsed time stays 0, yet a tween without a delay may already
        // step at progress 0 and so fetch its starting value.
        if (!justStarted)
            elapsed += unscaled ? times.unscaledDelta : times.delta;
        const double time = elapsed - delay;
        if (time < 0)
            return;
        // Three passes of 0.5 seconds complete at 1.5. A length of 0 completes at the first
        // advance after the starting frame; with endless passes it never steps, since the check on
        // seconds prevents a division by zero.
        if (!justStarted && passes != Tween::FOREVER && time >= double(seconds) * passes)
            Complete();
        else if (seconds > 0)
            step(ProgressAt(time / seconds));
    }

    float ProgressAt(double passesDone) const {
        // After 1.3 passes a ping-pong is on its way back at 0.7, while a plain loop is at 0.3 of
        // its second pass.
        const double phase = std::fmod(passesDone, pingPong ? 2 : 1);
        return Eased(ease, static_cast<float>(phase > 1 ? 2 - phase : phase));
    }

    void Complete() {
        step(pingPong ? 0 : 1);
        // The last step may itself cancel the tween or destroy its owner, and then the completion
        // must not be called.
        if (!running())
            return;
        // Set before the callback, so that the tween already counts as finished inside it.
        ended = true;
        if (onComplete)
            onComplete();
    }
};

namespace {

class TweenSystem : public SceneSystem {
public:
    static TweenSystem& Current() { return Scene::Current().System<TweenSystem>(); }

    void OnAnimate() override {
        // Runs sit behind shared pointers, so a reference to one stays valid when a callback grows
        // the list. The index loop reaches the added runs in the same walk.
        const Scene::Times& times = Scene::Current().times();
        // Callbacks add to the list.
        for (size_t i = 0; i < runs.size(); ++i)
            if (TweenRun& run = *runs[i]; run.running())
                Advance(run, times);
        std::erase_if(runs, [](const auto& run) { return !run->running(); });
    }

    std::vector<std::shared_ptr<TweenRun>> runs;

private:
    static void Advance(TweenRun& run, const Scene::Times& times) {
        try {
            run.Advance(times);
        } catch (const std::exception& exception) {
            // Ends only the tween that threw; the others still advance.
            run.ended = true;
            Log::Exception(exception);
        }
    }
};

} // namespace

Tween Tween::Start(TweenOwner owner, float seconds, std::function<void(float)> step) {
    Tween tween;
    tween.m_run = TweenSystem::Current().runs.emplace_back(
        std::make_shared<TweenRun>(TweenRun{owner, std::max(seconds, 0.f), std::move(step), Time::frameCount()}));
    return tween;
}

Tween Tween::Value(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Property(owner, [from] { return from; }, std::move(apply), to, seconds);
}

Tween Tween::Delay(TweenOwner owner, float seconds, Action onComplete) {
    // The wait is the tween's length, so SetDelay would add to it.
    return Start(owner, seconds, [](float) {}).OnComplete(std::move(onComplete));
}

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
    // The lambdas refer to the node itself and outlive this call; the life check in running()
    // keeps them from being called once the node is dead.
    return Property(node, [&] { return node.position(); }, [&](Vec2 value) { node.SetPosition(value); }, to, seconds);
}

Tween Tween::MoveX(Node& node, float to, float seconds) {
    // Reads y afresh at each step, so that MoveX and MoveY can run on one node together.
    const auto set = [&](float x) { node.SetPosition({x, node.position().y}); };
    return Property(node, [&] { return node.position().x; }, set, to, seconds);
}

Tween Tween::MoveY(Node& node, float to, float seconds) {
    const auto set = [&](float y) { node.SetPosition({node.position().x, y}); };
    return Property(node, [&] { return node.position().y; }, set, to, seconds);
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
    return Property(node, [&] { return node.scale(); }, [&](Vec2 value) { node.SetScale(value); }, to, seconds);
}

Tween Tween::Rotate(Node& node, float toDegrees, float seconds) {
    const auto set = [&](float degrees) { node.SetRotation(degrees); };
    return Property(node, [&] { return node.rotation(); }, set, toDegrees, seconds);
}

void Tween::CancelAll(const Node& node) {
    for (const auto& run : TweenSystem::Current().runs)
        if (run->running() && run->owner.node == &node)
            run->ended = true;
}

int Tween::runningCount() {
    return static_cast<int>(std::ranges::count_if(TweenSystem::Current().runs, &TweenRun::running));
}

template <class Change>
Tween Tween::With(Change change) const {
    // The locked pointer keeps the run alive during the change.
    if (const auto run = m_run.lock(); run && run->running())
        change(*run);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenRun& run) { run.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenRun& run) { run.delay = std::max(seconds, 0.f); });
}

Tween Tween::Unscaled() const {
    return With([](TweenRun& run) { run.unscaled = true; });
}

Tween Tween::Loop(int times) const {
    // With 0 passes it completes at the first advance past the starting frame and the delay.
    return With([&](TweenRun& run) { run.passes = times < 0 ? FOREVER : times; });
}

Tween Tween::PingPong(int times) const {
    // One round trip is two passes. FOREVER doubles to -2, which Loop turns back into FOREVER.
    return Loop(2 * times).With([](TweenRun& run) { run.pingPong = true; });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenRun& run) { run.onComplete = std::move(action); });
}

bool Tween::running() const {
    const auto run = m_run.lock();
    return run && run->running();
}

void Tween::Cancel() const {
    With([](TweenRun& run) { run.ended = true; });
}

void Tween::SetPaused(bool paused) const {
    With([&](TweenRun& run) { run.paused = paused; });
}
