#pragma once

#include "engine/input/PointerRouter.h"
#include "engine/scene/Scene.h"

#include <vector>

enum class Key { Escape };

/// The player's finger and keys. A window or a script feeds it; it reaches the widgets as a frame begins.
class Input : public SceneSystem {
public:
    static Input& Current() { return Scene::Current().System<Input>(); }

    /// How far a pressed pointer moves, in canvas units, before it drags.
    static constexpr float DRAG_THRESHOLD = 20;

    // What is fed takes effect in the next frame.
    void MovePointer(Vec2 position);
    void PressPointer(Vec2 position);
    void ReleasePointer(Vec2 position);
    void TurnWheel(Vec2 notches);
    void PressKey(Key key);

    /// True for the one frame in which the key went down.
    bool WasPressed(Key key) const;
    bool pointerPressedThisFrame() const { return m_pressedThisFrame; }
    bool pointerReleasedThisFrame() const { return m_releasedThisFrame; }
    Vec2 pointerPosition() const { return m_position; }

private:
    enum class Kind { Move, Press, Release, Wheel };
    struct PointerAction {
        Kind kind;
        Vec2 position;
        Vec2 notches{};
    };

    void OnFrameBegin() override;
    void Apply(const PointerAction& action);
    void Feed(PointerAction action);

    PointerRouter m_router;
    std::vector<PointerAction> m_fedActions;
    std::vector<Key> m_fedKeys, m_keys;
    Vec2 m_fedPosition, m_position;
    bool m_pressedThisFrame = false, m_releasedThisFrame = false;
};
