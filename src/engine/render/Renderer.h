#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ChangedPixels.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Scene.h"

/// Draws the current scene.
class Renderer : public SceneSystem {
public:
    static Renderer& Current() { return Scene::Current().System<Renderer>(); }

    /// Draws the whole screen, scaled to the target's width.
    void Draw(const Bitmap& target);
    /// Draws the screen into a target that still holds the picture that this drew last, only where that picture is
    /// no longer true, and answers those rectangles in pixels: none when nothing changed. Given `whole`, or a target
    /// of another size, it draws it all.
    std::vector<Rect> DrawChanges(const Bitmap& target, bool whole = false);
    /// A picture of an area of the screen. Given `captureLayers`, it shows only the canvases on one of them.
    Bitmap Capture(const Rect& area, float pixelsPerUnit, const std::vector<std::string>& captureLayers = {});
    /// The same into a bitmap that the caller keeps, which the area fills.
    void Capture(const Bitmap& target, const Rect& area, const std::vector<std::string>& captureLayers = {}) {
        Draw(target, area, captureLayers);
    }

    const SpriteCache& sprites() const { return m_sprites; }

private:
    /// What is drawn, in order, and how.
    struct Frame {
        float scale;
        Affine toPixels;
        Rect pixels;
        Color background;
        std::vector<DrawItem> items;
    };
    /// Where and how a graphic is drawn, and the version of what it draws from.
    struct Placement {
        Affine space;
        Rect clip;
        float alpha = 1;
        bool grayscale = false;
        uint64_t version = 0;

        bool operator==(const Placement& other) const {
            const auto same = [](const Affine& a, const Affine& b) {
                return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
            };
            return same(space, other.space) && clip == other.clip && alpha == other.alpha &&
                   grayscale == other.grayscale && version == other.version;
        }
    };
    /// A graphic as it was drawn last.
    struct Drawn {
        const Component* graphic = nullptr;
        Placement placement;
        PaintRecord record;
    };

    /// `inView` leaves out the graphics that cannot paint inside their clip, unseen, by a cheap and sure test.
    Frame Prepare(const Bitmap& target, const Rect& area, const std::vector<std::string>& captureLayers,
                  bool inView) const;
    void Draw(const Bitmap& target, const Rect& area, const std::vector<std::string>& captureLayers);
    /// Draws all the items over the background.
    void Paint(Painter& painter, const Frame& frame);
    /// Draws the items, as `drawn` notes them, that reach into the rectangles of pixels, over the background, cut to
    /// them.
    void PaintChanges(Painter& painter, const Frame& frame, std::span<const Rect> changes,
                      const std::vector<Drawn>& drawn);
    /// Adds the parts of a rectangle in which a graphic, at its place in the frame, shows past the `covers` of those
    /// after it.
    static void VisibleParts(const PaintRecord& record, size_t place, const Rect& pixels,
                             const ChangedPixels::Covers& covers, std::vector<Rect>& parts);
    /// Draws one of the frame's items, cut to the rectangles.
    void PaintItem(Painter& painter, const Frame& frame, size_t item, std::span<const Rect> pixels);
    /// Notes what one of the frame's items paints, as `earlier`, the same graphic drawn last, did if nothing that it
    /// draws from changed since.
    static void Record(Painter& painter, const Frame& frame, size_t item, Drawn& drawn, const Drawn* earlier);
    /// The place of each graphic in the frame drawn last, if it was drawn.
    std::vector<std::optional<size_t>> EarlierPlaces(const std::vector<Drawn>& now) const;
    /// Also notes in `came`, by their places in `now`, the graphics that were not drawn before.
    std::vector<Rect> Changes(const std::vector<Drawn>& now, std::vector<size_t>& came) const;
    /// Has the cache decode together the pictures that these of the frame's items will want.
    void DecodeAhead(Painter& painter, const Frame& frame, std::span<const size_t> items);

    SpriteCache m_sprites;
    /// The rectangles to which an item is cut, kept for the next.
    std::vector<Rect> m_clips;
    std::vector<Drawn> m_drawn;
    /// The list of the frame before the last, whose records' storage the next frame's take over.
    std::vector<Drawn> m_spare;
    Vec2 m_drawnSize;
    Color m_drawnBackground;
    bool m_drawnBefore = false;
};
