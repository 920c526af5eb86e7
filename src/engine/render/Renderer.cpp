#include "engine/render/Renderer.h"

#include "engine/core/Collections.h"
#include "engine/layout/Layout.h"
#include "engine/render/Painter.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Graphic.h"

namespace {

/// The sprite cache may hold as many bytes as this many frames.
constexpr size_t CACHED_FRAMES = 7;

} // namespace

void Renderer::Draw(const Bitmap& target) {
    Draw(target, Scene::Current().root().rect(), {});
    m_sprites.EndFrame(CACHED_FRAMES * target.byteCount());
}

Bitmap Renderer::Capture(const Rect& area, float pixelsPerUnit, const std::vector<std::string>& captureLayers) {
    const Bitmap picture(int(area.width * pixelsPerUnit), int(area.height * pixelsPerUnit), true);
    Draw(picture, area, captureLayers);
    return picture;
}

void Renderer::Draw(const Bitmap& target, const Rect& area, const std::vector<std::string>& captureLayers) {
    Layout::Flush();
    const float scale = float(target.width()) / area.width;
    const Affine toPixels{{scale, 0}, {0, -scale}, {-area.x * scale, area.max().y * scale}};
    const Rect pixels{0, 0, float(target.width()), float(target.height())};
    const Camera* camera = Scene::Current().FindComponent<Camera>();

    Painter painter(target, m_sprites, scale);
    painter.Begin({}, 1, pixels, false);
    painter.FillRect(pixels, camera ? camera->backgroundColor : Color::Black());
    const bool cameraOff = camera && !camera->enabled();

    for (const auto& [component, state, treeOrder] : DrawList::Graphics()) {
        if (state.clip.empty() || (!captureLayers.empty() && !Contains(captureLayers, state.captureLayer)) ||
            (cameraOff && !state.overDisabledCamera))
            continue;
        painter.Begin(toPixels * state.nudge * component->node().worldTransform(), state.alpha,
                      toPixels.Bounds(state.clip), state.grayscale);
        static_cast<Graphic*>(component)->Draw(painter);
    }
}
