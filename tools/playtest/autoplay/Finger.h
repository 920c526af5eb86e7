#pragma once

#include "engine/scene/Node.h"
#include "playtest/Playtest.h"

/// Taps things through the hit test, as a player would. Each method answers whether it could.
class Finger {
public:
    explicit Finger(Playtest& game) : m_game(game) {}

    /// Scrolls the node into reach first when it lies in a scroll view.
    bool Tap(const Node* node);
    bool Tap(const Component* component) { return component && Tap(&component->node()); }
    /// Taps whatever lies at the node's pivot, if that is a control that can be used.
    bool TapAtPivotOf(const Node* marker);
    void TapMiddleOfScreen();

private:
    bool ScrollTo(const Node& node);

    Playtest& m_game;
};
