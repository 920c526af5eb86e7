#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"

struct TweenRun;

/// The node or component with which a tween dies. Switching it off does not stop the tween.
struct TweenOwner {
    TweenOwner(Node& owner) : life(owner.lifeId()), node(&owner) {}
    TweenOwner(Component& owner) : life(owner.lifeId()), node(&owner.node()) {}

    LifeId life;
    const Node* node;
};

/// Stands for a change over time. Dropping the handle leaves it running; on a finished one every call does nothing.
///
///     m_pop = Tween::Scale(node(), 1.2f, 0.1f).SetEase(Ease::OutQuad).PingPong(1).Unscaled();
///
/// No callback runs inside the call that starts a tween, and none completes in the frame in which it started.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    static Tween Value(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> apply);
    /// Only waits, and calls back.
    static Tween Delay(TweenOwner owner, float seconds, Action onComplete = {});

    // These start from the value that the target has when the delay is over, and die with the target.

    /// The anchored position.
    static Tween Move(Node& node, Vec2 to, float seconds);
    static Tween MoveX(Node& node, float to, float seconds);
    static Tween MoveY(Node& node, float to, float seconds);
    static Tween Scale(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, {to, to}, seconds); }
    static Tween Rotate(Node& node, float toDegrees, float seconds);
    /// Of an image or a label.
    template <class Widget>
    static Tween Tint(Widget& widget, Color to, float seconds) {
        return Field(widget, widget.color, to, seconds);
    }
    /// The alpha of a canvas group, or of the colour of an image or a label.
    template <class Widget>
    static Tween Fade(Widget& widget, float to, float seconds) {
        if constexpr (requires { widget.alpha; })
            return Field(widget, widget.alpha, to, seconds);
        else
            return Field(widget, widget.color.a, to, seconds);
    }
    /// Any number, vector or colour that lives as long as the owner.
    template <class T>
    static Tween Field(TweenOwner owner, T& field, T to, float seconds) {
        return Property(owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }

    /// Cancels the tweens of the node and of its components.
    static void CancelAll(const Node& node);
    static int runningCount();

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Runs on real time, whatever the time scale.
    Tween Unscaled() const;
    /// Plays so many times, each from the start.
    Tween Loop(int times = FOREVER) const;
    /// Goes out and back so many times; each way takes the tween's seconds.
    Tween PingPong(int times = FOREVER) const;
    /// Called once, after the last step. A cancelled tween does not call it.
    Tween OnComplete(Action action) const;

    /// True while it waits or is paused too.
    bool running() const;
    /// Leaves the value where it is.
    void Cancel() const;
    void SetPaused(bool paused) const;

private:
    static Tween Start(TweenOwner owner, float seconds, std::function<void(float)> step);

    template <class Get, class Set, class T>
    static Tween Property(TweenOwner owner, Get get, Set set, T to, float seconds) {
        return Start(owner, seconds, [=, from = std::optional<T>()](float progress) mutable {
            if (!from)
                from = get();
            set(progress == 1 ? to : Lerp(*from, to, progress));
        });
    }

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenRun> m_run;
};
