#pragma once

#include "engine/render/Bitmap.h"
#include "support/SceneTest.h"

/// A scene with the built-in assets, for views written out in the test and worked through real input.
class ViewTest : public SceneTest {
protected:
    ViewTest() { AddBuiltInAssets(); }

    /// Builds a template from its text at the top of the scene, and runs a frame.
    Node& Show(const std::string& json);
    /// Throws when the scene has no such node.
    Node& Find(std::string_view name);
    template <class T>
    T& Find(std::string_view name) {
        return *Ref(Find(name).GetComponent<T>());
    }
    Vec2 CentreOf(std::string_view name) { return Find(name).worldBounds().center(); }

    // Each runs a frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release(Vec2 point);
    void Tap(Vec2 point);
    /// Moves the pointer for ten frames, and releases it while it moves.
    void Swipe(Vec2 from, Vec2 offset);

    /// The colour that is drawn at a point of the screen, as 0xrrggbb.
    uint32_t ColorAt(Vec2 point);

private:
    int m_viewCount = 0;
};
