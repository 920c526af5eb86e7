#include "engine/render/Painter.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace {

constexpr float FAINTEST = 1.f / 255;
/// Below this share of the raster's scale, smooth sampling no longer sees every pixel of a bitmap.
constexpr float SHRUNK = 0.48f;
/// A sprite that covers at most this many pixels on the screen is cheap to keep at each size it is shown at.
constexpr int SMALL_PIXELS = 160 * 160;

/// Restores Cairo's state on leaving the scope.
class SavedState {
public:
    explicit SavedState(cairo_t* context) : m_context(context) { cairo_save(context); }
    ~SavedState() { cairo_restore(m_context); }

private:
    cairo_t* m_context;
};

bool Near(float a, float b) {
    return std::abs(a - b) < 1e-3f * std::max(1.f, std::abs(b));
}

/// Rounds up, so that neighbours overlap rather than leave a gap.
int PixelCount(float pixels) {
    return int(std::clamp(std::ceil(pixels - 0.02f), 1.f, float(Bitmap::MAX_SIDE)));
}

/// Names a bitmap's pixels for as long as they live, unlike their address, which a later bitmap may take.
uint64_t SerialOf(cairo_surface_t* surface) {
    static const cairo_user_data_key_t key{};
    static uintptr_t last = 0;
    if (void* serial = cairo_surface_get_user_data(surface, &key))
        return uintptr_t(serial);
    cairo_surface_set_user_data(surface, &key, reinterpret_cast<void*>(++last), nullptr);
    return last;
}

uint32_t ToRgb(Color color) {
    const auto channel = [](float value) { return uint32_t(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    return channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

/// A strip's outline: along the one side of its pieces, and back along the other.
std::vector<Vec2> StripOutline(std::span<const Painter::StripPiece> pieces) {
    std::vector<Vec2> outline;
    outline.reserve(pieces.size() * 2 + 2);
    outline.push_back(pieces.front().start + pieces.front().startOffset);
    for (const Painter::StripPiece& piece : pieces)
        outline.push_back(piece.end + piece.endOffset);
    outline.push_back(pieces.back().end - pieces.back().endOffset);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        outline.push_back(piece->start - piece->startOffset);
    return outline;
}

Rect BoundsOf(std::span<const Vec2> corners) {
    Rect bounds = Rect::FromCorners(corners.front(), corners.front());
    for (const Vec2 corner : corners)
        bounds = bounds.Hull(Rect::FromCorners(corner, corner));
    return bounds;
}

} // namespace

bool Painter::IsUpright(const Affine& m) {
    return std::abs(m.xAxis.y) < 1e-4f && std::abs(m.yAxis.x) < 1e-4f;
}

Painter::Painter(const Bitmap& target, SpriteCache& sprites, float pixelsPerUnit)
    : m_target(target), m_context(target.NewContext()), m_sprites(sprites), m_pixelsPerUnit(pixelsPerUnit) {}

void Painter::Begin(const Affine& localToPixels, float alpha, std::span<const Rect> clip, bool grayscale) {
    m_toPixels = localToPixels;
    m_alpha = alpha;
    m_grayscale = grayscale;
    m_shapeCut = false;
    m_pixelCut.reset();
    Rect bounds = clip.empty() ? Rect{} : clip.front();
    for (const Rect& part : clip.subspan(std::min<size_t>(clip.size(), 1)))
        bounds = bounds.Hull(part);
    if (m_record) {
        // Cairo's clip is left as it was, and set again by the first call that paints through it.
        m_clip = bounds;
        m_clipCut = true;
        // A turned sprite notes only the step of its turn, so that it looks unchanged until it reaches the next.
        m_placementNoted = false;
        return Note(alpha, bounds, grayscale);
    }
    if (m_clipCut || !std::ranges::equal(clip, m_clips)) {
        m_clips.assign(clip.begin(), clip.end());
        m_clipCut = false;
        m_clipStale = true;
    }
    m_clip = bounds;
}

cairo_t* Painter::Context() {
    cairo_t* context = m_context.get();
    if (!m_clipStale)
        return context;
    m_clipStale = false;
    cairo_reset_clip(context);
    for (const Rect& part : m_clips) {
        cairo_new_sub_path(context);
        Trace(part, Affine{});
    }
    cairo_clip(context);
    return context;
}

void Painter::ClipTo(std::span<const Vec2> polygon) {
    m_shapeCut = true;
    if (m_record) {
        NoteSampled();
        return NoteCut(polygon);
    }
    cairo_t* context = Context();
    m_clipCut = true;
    Trace(polygon, m_toPixels, false);
    cairo_clip(context);
}

void Painter::ClipTo(const Rect& rect) {
    // An upright rectangle is traced along whole pixels.
    if (IsUpright(m_toPixels)) {
        const Rect pixels = Snapped(m_toPixels.Bounds(rect));
        m_pixelCut = m_pixelCut ? m_pixelCut->Intersection(pixels) : pixels;
    } else {
        m_shapeCut = true;
    }
    if (m_record) {
        NotePlacement();
        if (m_shapeCut)
            NoteSampled();
        return Note(rect);
    }
    cairo_t* context = Context();
    m_clipCut = true;
    Trace(rect, m_toPixels);
    cairo_clip(context);
}

void Painter::FillRect(const Rect& rect, Color color) {
    if (color.a * m_alpha < FAINTEST || !IsInView(rect, m_toPixels))
        return;
    if (m_record) {
        NotePlacement();
        Note(rect, color);
        // An upright rectangle is traced along whole pixels.
        if (color.a * m_alpha >= 1 && IsUpright(m_toPixels))
            Cover(Snapped(m_toPixels.Bounds(rect)));
        if (!IsUpright(m_toPixels))
            NoteSampled();
        return Reach(m_toPixels.Bounds(rect));
    }
    cairo_set_source_rgba(Context(), color.r, color.g, color.b, color.a * m_alpha);
    Trace(rect, m_toPixels);
    cairo_fill(m_context.get());
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteLook& look, const Affine& transform) {
    const Affine toPixels = m_toPixels * transform;
    const float alpha = look.color.a * m_alpha;
    if (!sprite || alpha < FAINTEST || !IsInView(rect, toPixels))
        return;

    const float scale = RasterScale(toPixels);
    const bool exact = IsPixelExact(toPixels) && !look.tile;
    // The rectangle passed `IsInView`; a tile of its own must be finite too.
    const Rect& shape = look.tile ? *look.tile : rect;
    if (look.tile && !toPixels.Bounds(shape).finite())
        return;
    const SpriteCache::Variant variant = VariantFor(toPixels, rect, shape, look, scale, exact);
    // Drawn pixel for pixel, a sprite's clear borders are left out.
    const bool copied = exact || variant.fromWidth > 0;
    if (!look.tile && look.sliceScale == 0 && look.shineIntensity <= 0 && !IsUpright(toPixels) &&
        DrawTurned(sprite, rect, toPixels, variant, alpha))
        return;
    if (m_record) {
        if (look.shineIntensity <= 0 && alpha >= 1)
            CoverBySprite(sprite, rect, toPixels, variant, look, copied);
        if (look.tile ? !IsLaidOnPixels(toPixels) : !copied || look.shineIntensity > 0)
            NoteSampled();
        NoteSprite(sprite, rect, transform, look, variant, copied);
        Want(sprite, variant);
        // Tiles are cut to the rectangle.
        return Reach(toPixels.Bounds(rect));
    }
    Rect ink;
    bool opaque = false;
    const Bitmap bitmap = m_sprites.Get(sprite, variant, copied && !look.tile ? &ink : nullptr, &opaque);
    if (!bitmap)
        return;
    // A bitmap copied pixel for pixel is blended and shone straight on the target's pixels where it can be.
    const Rect bounds = toPixels.Bounds(rect);
    const Vec2 origin{std::floor(bounds.x + 0.51f), std::floor(bounds.y + 0.51f)};
    const float shine = look.shineIntensity * alpha;
    if (copied && !look.tile && BlendOnPixels(bitmap, bounds, ink, opaque, alpha))
        return void(shine > 0 && ShineOnPixels(bitmap, origin, look.shinePosition, shine));

    if (look.tile && alpha >= 1 && IsLaidOnPixels(toPixels) &&
        TileOnPixels(bitmap, toPixels.Bounds(rect), toPixels.Bounds(*look.tile), opaque))
        return;
    const SavedState saved(Context());
    if (look.tile)
        return DrawTiles(bitmap, rect, *look.tile, toPixels, alpha);
    EnterBitmapSpace(bitmap, rect, toPixels, copied);
    Blend(bitmap, alpha, copied ? &ink : nullptr);
    if (shine > 0 && !(copied && ShineOnPixels(bitmap, origin, look.shinePosition, shine)))
        Shine(bitmap, look.shinePosition, shine);
}

SpriteCache::Variant Painter::VariantFor(const Affine& toPixels, const Rect& rect, const Rect& shape,
                                         const SpriteLook& look, float scale, bool exact) const {
    SpriteCache::Variant variant{.width = PixelCount(shape.width * scale),
                                 .height = PixelCount(shape.height * scale),
                                 .sliceScale = look.sliceScale * scale,
                                 .tint = ToRgb(look.color),
                                 .grayscale = m_grayscale,
                                 .flipX = exact && toPixels.xAxis.x < 0,
                                 .flipY = exact && toPixels.yAxis.y > 0};
    // An upright sprite shown at less than half the raster's scale, such as a worker's figure, or small on the screen,
    // such as a production ring that pulses, is kept at its size on the screen, made from the one at the raster's
    // scale, and so drawn as a plain copy: sampling it smoothly each frame would cost more, and below half the scale
    // skip pixels. A pulse comes back to the same few sizes, and a small sprite's bitmap of each is cheap to keep. A
    // large one nearer the raster's scale, such as a dialog's picture as it pops open, is sampled from one bitmap at
    // every size, which spares the memory of a bitmap for each.
    if (exact || look.tile || look.sliceScale != 0 || !IsUpright(toPixels))
        return variant;
    const int width = PixelCount(std::abs(toPixels.xAxis.x) * rect.width);
    const int height = PixelCount(std::abs(toPixels.yAxis.y) * rect.height);
    if (std::max(std::abs(toPixels.xAxis.x), std::abs(toPixels.yAxis.y)) < SHRUNK * scale ||
        width * height <= SMALL_PIXELS) {
        variant.fromWidth = std::exchange(variant.width, width);
        variant.fromHeight = std::exchange(variant.height, height);
        variant.flipX = toPixels.xAxis.x < 0;
        variant.flipY = toPixels.yAxis.y > 0;
    }
    return variant;
}

void Painter::DrawBitmap(const Bitmap& bitmap, const Rect& rect, float alpha) {
    if (!bitmap || alpha * m_alpha < FAINTEST || !IsInView(rect, m_toPixels))
        return;
    const bool exact = IsLaidOnPixels(m_toPixels);
    if (m_record) {
        NotePlacement();
        if (!exact)
            NoteSampled();
        Note(SerialOf(bitmap.surface()), rect, alpha);
        return Reach(m_toPixels.Bounds(rect));
    }
    if (exact && BlendOnPixels(bitmap, m_toPixels.Bounds(rect), {0, 0, float(bitmap.width()), float(bitmap.height())},
                               false, alpha * m_alpha))
        return;
    const SavedState saved(Context());
    EnterBitmapSpace(bitmap, rect, m_toPixels, exact);
    Blend(bitmap, alpha * m_alpha);
}

void Painter::DrawStrip(const Sprite& texture, std::span<const StripPiece> pieces, float width, float tileLength,
                        Color color) {
    const float alpha = color.a * m_alpha;
    if (!texture || pieces.empty() || alpha < FAINTEST || !(width > 0) || !(tileLength > 0) ||
        !std::isfinite(width * tileLength))
        return;
    const SpriteCache::Variant variant{.width = PixelCount(tileLength * RasterScale(m_toPixels)),
                                       .height = PixelCount(width * RasterScale(m_toPixels)),
                                       .tint = ToRgb(color),
                                       .grayscale = m_grayscale};
    if (m_record) {
        NotePlacement();
        NoteSampled();
        Want(texture, variant);
        Note(texture.get(), std::hash<std::string>{}(texture->path), width, tileLength, color);
        for (const StripPiece& piece : pieces) {
            Note(piece.start, piece.end, piece.startOffset, piece.endOffset, piece.startDistance);
            for (const Vec2 corner : {piece.start - piece.startOffset, piece.start + piece.startOffset,
                                      piece.end - piece.endOffset, piece.end + piece.endOffset})
                Reach(m_toPixels.Bounds({corner.x, corner.y, 0, 0}));
        }
        return;
    }
    const Bitmap bitmap = m_sprites.Get(texture, variant);
    if (!bitmap)
        return;
    cairo_t* context = Context();
    const Rect tile{0, -width / 2, tileLength, width};
    const SavedState outer(context);
    // The strip's outline is the one smooth edge; inside it the pieces are cut without smoothing, so that two
    // neighbours share their seam exactly and leave no faint line between them.
    Trace(StripOutline(pieces), m_toPixels, false);
    cairo_clip(context);
    for (const StripPiece& piece : pieces) {
        const Vec2 along = piece.end - piece.start;
        const float length = along.length();
        if (!(length > 0) || !std::isfinite(length))
            continue;
        const Vec2 quad[] = {piece.start - piece.startOffset, piece.end - piece.endOffset, piece.end + piece.endOffset,
                             piece.start + piece.startOffset};
        if (!m_toPixels.Bounds(BoundsOf(quad)).Overlaps(m_clip))
            continue;
        const Vec2 direction = along / length;
        // The texture's own space: along the piece, across it, from where its run of tiles begins.
        Affine frame;
        frame.xAxis = direction;
        frame.yAxis = {-direction.y, direction.x};
        frame.origin = piece.start - direction * std::fmod(piece.startDistance, tileLength);
        const SavedState saved(context);
        cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        Trace(quad, m_toPixels, false);
        cairo_clip(context);
        cairo_set_antialias(context, CAIRO_ANTIALIAS_DEFAULT);
        EnterBitmapSpace(bitmap, tile, m_toPixels * frame, false);
        cairo_set_source_surface(context, bitmap.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_REPEAT);
        cairo_paint_with_alpha(context, alpha);
    }
}

float Painter::RasterScale(const Affine& toPixels) const {
    const float zoom = std::max(toPixels.xAxis.length(), toPixels.yAxis.length()) / m_pixelsPerUnit;
    return m_pixelsPerUnit * (zoom > 1.35f ? 2.f : zoom < 0.24f ? 0.25f : 1.f);
}

bool Painter::IsPixelExact(const Affine& toPixels) const {
    const float scale = RasterScale(toPixels);
    return IsUpright(toPixels) && Near(std::abs(toPixels.xAxis.x), scale) && Near(std::abs(toPixels.yAxis.y), scale);
}

bool Painter::IsLaidOnPixels(const Affine& toPixels) const {
    return IsPixelExact(toPixels) && toPixels.xAxis.x > 0 && toPixels.yAxis.y < 0;
}

// This also turns away what is flat or not finite: such a matrix would leave Cairo unusable for the rest of the frame.
bool Painter::IsInView(const Rect& rect, const Affine& toPixels) const {
    const float area = std::abs(toPixels.determinant()) * rect.width * rect.height;
    const Rect bounds = toPixels.Bounds(rect);
    return rect.width > 0 && area > 0.05f && area < 1e10f && bounds.finite() && bounds.Overlaps(m_clip);
}

void Painter::Trace(std::span<const Vec2> polygon, const Affine& toPixels, bool snap) {
    for (const Vec2 corner : polygon) {
        const Vec2 point = toPixels.Apply(corner);
        cairo_line_to(m_context.get(), snap ? std::floor(point.x + 0.51f) : point.x,
                      snap ? std::floor(point.y + 0.51f) : point.y);
    }
    cairo_close_path(m_context.get());
}

void Painter::Trace(const Rect& rect, const Affine& toPixels) {
    const float right = rect.x + rect.width, top = rect.y + rect.height;
    const Vec2 corners[] = {{rect.x, rect.y}, {right, rect.y}, {right, top}, {rect.x, top}};
    Trace(corners, toPixels, IsUpright(toPixels));
}
