#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteCache.h"
#include "engine/scene/Scene.h"

/// Draws the current scene.
class Renderer : public SceneSystem {
public:
    static Renderer& Current() { return Scene::Current().System<Renderer>(); }

    /// Draws the whole screen, scaled to the target's width.
    void Draw(const Bitmap& target);
    /// A picture of an area of the screen. Given `captureLayers`, it shows only the canvases on one of them.
    Bitmap Capture(const Rect& area, float pixelsPerUnit, const std::vector<std::string>& captureLayers = {});
    /// The same into a bitmap that the caller keeps, which the area fills.
    void Capture(const Bitmap& target, const Rect& area, const std::vector<std::string>& captureLayers = {}) {
        Draw(target, area, captureLayers);
    }

    const SpriteCache& sprites() const { return m_sprites; }

private:
    void Draw(const Bitmap& target, const Rect& area, const std::vector<std::string>& captureLayers);

    SpriteCache m_sprites;
};
