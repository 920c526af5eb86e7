#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteCache.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

/// What a graphic would paint, found without painting it.
struct PaintRecord {
    /// The look of no calls, from which the look of each call is mixed in.
    static constexpr uint64_t NO_LOOK = 0xcbf29ce484222325u;

    /// A piece of what the calls paint that is noted apart from the rest, such as a band of light that sweeps over a
    /// sprite or a row of the area that a shape cuts.
    struct Part {
        uint64_t look = NO_LOOK;
        /// Whole pixels outside which the part changes nothing.
        Rect reach;
    };

    /// Equal for two runs of calls that paint the same pixels, with parts equal in number and look.
    uint64_t look = NO_LOOK;
    /// The pixels that the calls may reach, in whole pixels; empty when they paint nothing.
    Rect reach;
    /// Whole pixels that one of the calls paints over with opaque colour, hiding all drawn before there; empty where
    /// that is not sure.
    Rect cover;
    /// Two runs of calls of the same look and reach, whose parts match in number, paint the same pixels outside the
    /// rectangles round the reaches that each of their parts of another look has in either.
    std::vector<Part> parts;
    /// The polygons, in pixels, that cut what the calls paint.
    std::vector<std::vector<Vec2>> cuts;
    /// Every call fills or blends whole pixels as they are, so that what it paints in a pixel is the same whatever
    /// rectangle of whole pixels it is cut to: what Cairo samples smoothly or cuts to a shape may round otherwise.
    bool straight = true;
    /// Every call that asked the cache about a bitmap's opaque pixels had its answer, and every tile asked about was
    /// opaque: noted again, the same calls would be noted the same.
    bool settled = true;

    /// What the cache knew of the opaque pixels of the first sprite noted that it kept: the next frame's record of
    /// the same graphic, drawing the same bitmap, takes them from here. Holding the sprite keeps its address from being
    /// taken by another.
    struct Opaque {
        Sprite sprite;
        SpriteCache::Variant variant;
        Rect area;
    };
    std::optional<Opaque> opaque;

    /// Makes this a record of no calls, keeping the storage of its lists for the next.
    void Clear();
};

/// How a sprite is drawn into its rectangle.
struct SpriteLook {
    Color color{};
    float sliceScale = 0; ///< Above 0, the sprite is nine-sliced, with its borders at this scale.
    /// Repeats the sprite: the place of one tile, in the same space as the rectangle.
    std::optional<Rect> tile{};
    float shineIntensity = 0;
    float shinePosition = 0; ///< The band of light crosses from left to right as this goes from 0 to 1.
};

/// Draws into a bitmap, in the local space of whatever is being drawn.
class Painter {
public:
    /// `pixelsPerUnit` is the scale at which something that is not scaled itself appears in the target.
    Painter(const Bitmap& target, SpriteCache& sprites, float pixelsPerUnit);

    /// Sets the local space, the opacity, the clip (in pixels) and whether sprites lose their colour, for what follows.
    void Begin(const Affine& localToPixels, float alpha, const Rect& clip, bool grayscale) {
        Begin(localToPixels, alpha, std::span(&clip, 1), grayscale);
    }
    /// The same with a clip of several rectangles that do not overlap, along whole pixels but for the sides that all
    /// share, so that what is drawn once paints each as it would alone. While recording, only one may be given.
    void Begin(const Affine& localToPixels, float alpha, std::span<const Rect> clip, bool grayscale);
    /// Cuts what is drawn until the next `Begin` to a polygon. It is noted by rows of the graphic's reach, so that a
    /// slice of a disc that grows changes only the rows that its moving edge crossed and crosses.
    void ClipTo(std::span<const Vec2> polygon);
    void ClipTo(const Rect& rect);

    void FillRect(const Rect& rect, Color color);
    /// `transform` places the rectangle in the local space.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteLook& look = {}, const Affine& transform = {});
    void DrawBitmap(const Bitmap& bitmap, const Rect& rect, float alpha);
    /// Lays `texture` along a strip `width` wide, its tiles `tileLength` long, one piece after another. Each piece
    /// is the quadrilateral between its two ends moved either way by their offsets, so pieces that share an end and
    /// its offset meet without a gap.
    struct StripPiece {
        Vec2 start;
        Vec2 end;
        Vec2 startOffset;
        Vec2 endOffset;
        /// How far along the texture the piece starts, in local units.
        float startDistance = 0;
    };
    void DrawStrip(const Sprite& texture, std::span<const StripPiece> pieces, float width, float tileLength,
                   Color color);

    /// The pixels for each local unit at which to make a bitmap. It stays the same while a node pops or pulses.
    float rasterScale() const { return RasterScale(m_toPixels); }

    bool IsInView(const Rect& rect) const { return IsInView(rect, m_toPixels); }

    /// Until called again with null, calls paint nothing and are noted in `record`, cleared first, instead. `earlier`,
    /// the same graphic's record from the frame before, spares asking the cache again for what it knew then.
    void RecordInto(PaintRecord* record, const PaintRecord* earlier = nullptr);
    /// While recording, each sprite that a call would draw is noted in `wants` too, as the cache would be asked for it.
    void WantInto(std::vector<SpriteWant>* wants) { m_wants = wants; }

private:
    /// A rectangle of pixels as it is traced upright, its corners moved to whole pixels.
    static Rect Snapped(const Rect& pixels);
    static bool IsUpright(const Affine& m);
    float RasterScale(const Affine& toPixels) const;
    SpriteCache::Variant VariantFor(const Affine& toPixels, const Rect& rect, const Rect& shape, const SpriteLook& look,
                                    float scale, bool exact) const;
    bool IsPixelExact(const Affine& toPixels) const;
    /// Calls `rows(from, to, area)` for the part of `bounds` inside each clip that holds any, with the rows of the
    /// bitmap and of the target taken at the first, and marks each part changed. The pixel loops define it.
    template <class Rows>
    void InEachClip(const Bitmap& bitmap, const Rect& bounds, Rows&& rows);
    /// Pixel for pixel and not mirrored, so that a bitmap is laid on whole pixels as it is.
    bool IsLaidOnPixels(const Affine& toPixels) const;
    /// Draws a sprite that is turned but not skewed, and not sliced, tiled or shone, from a bitmap kept at the nearest
    /// of the cache's steps of a turn, blended straight where it can be. False for any other sprite.
    bool DrawTurned(const Sprite& sprite, const Rect& rect, const Affine& toPixels, SpriteCache::Variant variant,
                    float alpha);
    /// Notes the local space given to `Begin` before the first call that depends on it.
    void NotePlacement();
    /// Notes a sprite's call: for one copied pixel for pixel, where it lands rather than the space it is placed in.
    void NoteSprite(const Sprite& sprite, const Rect& rect, const Affine& transform, const SpriteLook& look,
                    const SpriteCache::Variant& variant, bool copied);
    bool IsInView(const Rect& rect, const Affine& toPixels) const;
    void EnterBitmapSpace(const Bitmap& bitmap, const Rect& rect, const Affine& toPixels, bool pixelExact);
    /// Given `ink`, in the bitmap's pixels, only that part of it is drawn; the bitmap must be placed pixel for pixel.
    void Blend(const Bitmap& bitmap, float alpha, const Rect* ink = nullptr);
    /// Blends the ink of a bitmap, at the opacity `alpha` and placed pixel for pixel over `bounds`, onto the target
    /// straight away: the very blend that Cairo would make, without its path, pattern and clip. False where only Cairo
    /// can, under the cut of a shape. Given `opaque`, the bitmap is known to be opaque in every pixel.
    bool BlendOnPixels(const Bitmap& bitmap, const Rect& bounds, const Rect& ink, bool opaque = false, float alpha = 1);
    /// Lays opaque or clear tiles, at full strength and placed pixel for pixel from the corner of one at `tileBounds`,
    /// over the rectangle `bounds` in the same way. False where only Cairo can.
    bool TileOnPixels(const Bitmap& tile, const Rect& bounds, const Rect& tileBounds, bool opaque = false);
    /// Blends the bitmap at the opacity `alpha`, its top left corner at the pixel `origin`, over the whole pixels
    /// `pixels` inside the clip, repeated across them if `repeat`. A bitmap known to be `opaque` in every pixel is
    /// copied at full strength, which is the same.
    bool BlendAt(const Bitmap& bitmap, Vec2 origin, const Rect& pixels, bool repeat, bool opaque = false,
                 float alpha = 1);
    /// The band of light that crosses a bitmap: its middle along the bottom row, how far its top leans to the right
    /// of that, and its width.
    struct ShineBand {
        double centre;
        double slant;
        double width;
    };
    static ShineBand ShineAt(int width, int height, float position);
    void Shine(const Bitmap& bitmap, float position, float strength);
    /// Lights the band across a bitmap placed pixel for pixel with its top left corner at the pixel `origin`, straight
    /// on the target's pixels inside the clip, as `Shine` would to a shade. False where only Cairo can.
    bool ShineOnPixels(const Bitmap& bitmap, Vec2 origin, float position, float strength);
    /// Notes the band of light of a sprite as a part of its own, which moves within it.
    void NoteShine(const Rect& rect, const Affine& toPixels, const SpriteCache::Variant& variant, bool copied,
                   float position);
    /// Notes a polygon that cuts what follows, by rows, once the graphic's reach is known.
    void NoteCut(std::span<const Vec2> polygon);
    /// Gives the rows of the graphic's cutting polygons their looks and reaches.
    void FinishCuts();
    void DrawTiles(const Bitmap& tile, const Rect& rect, const Rect& tileRect, const Affine& toPixels, float alpha);
    void Trace(std::span<const Vec2> polygon, const Affine& toPixels, bool snap);
    void Trace(const Rect& rect, const Affine& toPixels);
    /// Adds the values to the look of the record; none of them may have padding.
    template <typename... Values>
    void Note(const Values&... values) {
        static_assert((std::is_trivially_copyable_v<Values> && ...));
        (Mix(&values, sizeof values), ...);
    }
    void Mix(const void* value, size_t size);
    /// The whole pixels that a call reaching these may touch, within the clip.
    Rect Reached(const Rect& pixels) const;
    void Reach(const Rect& pixels);
    /// Notes that these pixels, as far as the clip lets them, are painted opaque.
    void Cover(const Rect& pixels);
    /// Notes what a sprite drawn at full strength paints opaque.
    void CoverBySprite(const Sprite& sprite, const Rect& rect, const Affine& toPixels,
                       const SpriteCache::Variant& variant, const SpriteLook& look, bool copied);
    /// The largest opaque rectangle of a kept bitmap, as the earlier record knew it or the cache finds it.
    Rect OpaqueArea(const Sprite& sprite, const SpriteCache::Variant& variant);
    /// Notes a call that paints pixels otherwise than as they are.
    void NoteSampled() { m_record->straight = false; }
    /// Cairo's context, its clip set first to the last `Begin`'s if it is not yet: most calls paint without Cairo.
    _cairo* Context();
    void Want(const Sprite& sprite, const SpriteCache::Variant& variant) {
        if (m_wants)
            m_wants->push_back({sprite, variant});
    }

    Bitmap m_target;
    Bitmap::Context m_context;
    SpriteCache& m_sprites;
    float m_pixelsPerUnit;
    Affine m_toPixels;
    float m_alpha = 1;
    /// The bounds of the clip, and its rectangles while painting.
    Rect m_clip;
    std::vector<Rect> m_clips;
    /// Cairo's clip may not be the rectangles': it was cut further, or left as it was while recording.
    bool m_clipCut = true;
    /// Cairo's clip is to be set to the rectangles before Cairo paints.
    bool m_clipStale = false;
    bool m_shapeCut = false; ///< Since the last `Begin`, a `ClipTo` cut what is drawn to a shape not of whole pixels.
    /// Since the last `Begin`, the whole pixels to which upright rectangles given to `ClipTo` cut what is drawn.
    std::optional<Rect> m_pixelCut;
    bool m_grayscale = false;
    bool m_placementNoted = false;
    PaintRecord* m_record = nullptr;
    const PaintRecord* m_earlier = nullptr;
    /// The look that notes go to: the record's, or one of its parts'.
    uint64_t* m_look = nullptr;
    /// The polygons, in pixels, that cut what the graphic being noted draws, and the first of their rows' parts.
    struct Cut {
        std::vector<Vec2> corners;
        size_t firstPart;
    };
    std::vector<Cut> m_cuts;
    std::vector<SpriteWant>* m_wants = nullptr;
};
