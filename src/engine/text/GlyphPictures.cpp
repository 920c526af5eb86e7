#include "engine/text/GlyphPictures.h"

#include "engine/text/GlyphPixels.h"

#include "engine/core/Log.h"
#include "engine/render/BitmapFilters.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace {

using namespace GlyphPixels;

/// So many glyphs' pictures are kept: a few sizes of digits, separators and units, in a few colours.
constexpr size_t PICTURES_KEPT = 512;
/// A glyph that lands nearer than this to half a pixel is drawn by Pango, which alone knows where it rounds.
constexpr double SURE_OF_PIXEL = 1e-6;
/// Nor is a run whose glyphs' boxes meet or part by less than this, which Cairo measures a shade otherwise.
constexpr double SURE_OF_BOX = 1.0 / 64;

/// What decides a glyph's picture, but for the glyph itself.
struct Look {
    PangoFont* font;
    float scale;
    Color color;
    float outlineWidth;
    Color outlineColor;
    bool outlined;

    bool operator==(const Look&) const = default;
};

struct Key {
    Look look;
    PangoGlyph glyph;

    bool operator==(const Key&) const = default;
};

/// Looks of one font and scale mostly differ in colour alone, and are few.
struct KeyHash {
    size_t operator()(const Key& key) const {
        return std::hash<const void*>{}(key.look.font) ^ std::hash<float>{}(key.look.scale) * 31 ^
               key.glyph * 0x9e3779b97f4a7c15u;
    }
};

/// A glyph drawn alone. The font is held, so that no other takes its address while its glyphs are known by it.
struct Picture {
    std::shared_ptr<PangoFont> font;
    Piece glyph, outline;
    /// The box of its ink, as Cairo measures it where it draws, in pixels from the point on which it lands.
    double left = 0, top = 0, right = 0, bottom = 0;
    /// False where the glyph's pixels or its outline's reach the side of the picture, which may have cut them.
    bool whole = false;
};

GlyphPictures::Counts soFar;

std::unordered_map<Key, Picture, KeyHash>& Kept() {
    static std::unordered_map<Key, Picture, KeyHash> kept;
    return kept;
}

/// A look, the colour of its glyphs' pixels where they cover all, and, once its first run was drawn by Pango too,
/// whether the two were the same. The font is held as above.
struct Check {
    Look look;
    std::shared_ptr<PangoFont> font;
    uint32_t color;
    std::optional<bool> same;
};

std::vector<Check>& Checked() {
    static std::vector<Check> checked;
    return checked;
}

std::shared_ptr<PangoFont> Held(PangoFont* font) {
    return {PANGO_FONT(g_object_ref(font)), g_object_unref};
}

/// A pixel wholly of the colour, as Cairo paints it.
uint32_t ColorOf(Color color) {
    const Bitmap pixel(1, 1);
    const Bitmap::Context context = pixel.NewContext();
    cairo_set_source_rgb(context.get(), color.r, color.g, color.b);
    cairo_paint(context.get());
    return pixel.Row(0)[0];
}

void Clear(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y)
        std::ranges::fill(bitmap.Row(y), 0u);
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    for (int y = 0; y < a.height(); ++y)
        if (!std::ranges::equal(a.Row(y), b.Row(y)))
            return false;
    return true;
}

/// The part of a bitmap that is not clear, and whether it keeps `margin` pixels from every side.
Piece NotClear(const Bitmap& bitmap, int originX, int originY, int margin, bool& inside) {
    int left = bitmap.width(), top = bitmap.height(), right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::span<const uint32_t> row = bitmap.Row(y);
        for (int x = 0; x < int(row.size()); ++x)
            if (row[size_t(x)] != 0) {
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
    }
    if (left >= right)
        return {};
    inside = inside && left >= margin && top >= margin && right <= bitmap.width() - margin &&
             bottom <= bitmap.height() - margin;
    Piece piece{Bitmap(right - left, bottom - top), left - originX, top - originY};
    for (int y = top; y < bottom; ++y)
        std::ranges::copy(bitmap.Row(y).subspan(size_t(left), size_t(right - left)), piece.pixels.Row(y - top).begin());
    return piece;
}

/// Pango's drawing of the run, or of one glyph of it, as `Draw` describes it. Given `measured`, the box of the first
/// glyph's ink as Cairo measures it there, in pixels.
void Show(const Bitmap& into, PangoFont* font, const PangoGlyphString& run, Vec2 corner, const TextPaint& paint,
          Picture* measured = nullptr) {
    const Bitmap::Context context = into.NewContext();
    cairo_translate(context.get(), -corner.x, -corner.y);
    cairo_scale(context.get(), paint.pixelsPerUnit, paint.pixelsPerUnit);
    cairo_set_source_rgb(context.get(), paint.color.r, paint.color.g, paint.color.b);
    pango_cairo_show_glyph_string(context.get(), font, const_cast<PangoGlyphString*>(&run));
    if (!measured)
        return;
    cairo_set_scaled_font(context.get(), pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    const cairo_glyph_t glyph{run.glyphs[0].glyph, 0, 0};
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(cairo_get_scaled_font(context.get()), &glyph, 1, &ink);
    const double scale = paint.pixelsPerUnit;
    measured->left = ink.x_bearing * scale, measured->top = ink.y_bearing * scale;
    measured->right = (ink.x_bearing + ink.width) * scale, measured->bottom = (ink.y_bearing + ink.height) * scale;
}

/// The glyph drawn alone, landing on a whole pixel with room around it for its outline to grow.
Picture DrawAlone(const Look& look, PangoGlyph glyph, const TextPaint& paint) {
    ++soFar.drawnAlone;
    PangoRectangle ink;
    pango_font_get_glyph_extents(look.font, glyph, &ink, nullptr);
    const float radius = paint.outlineWidth * paint.pixelsPerUnit, scale = paint.pixelsPerUnit / PANGO_SCALE;
    const int margin = int(std::ceil(radius)) + 1, room = margin + 2;
    const int left = int(std::floor(float(ink.x) * scale)) - room, top = int(std::floor(float(ink.y) * scale)) - room;
    const int right = int(std::ceil(float(ink.x + ink.width) * scale)) + room;
    const int bottom = int(std::ceil(float(ink.y + ink.height) * scale)) + room;
    const Bitmap alone(right - left, bottom - top);
    PangoGlyphString* one = pango_glyph_string_new();
    pango_glyph_string_set_size(one, 1);
    one->glyphs[0] = {};
    one->glyphs[0].glyph = glyph;
    one->log_clusters[0] = 0;
    Picture picture{.font = Held(look.font), .whole = true};
    Show(alone, look.font, *one, {float(left), float(top)}, paint, &picture);
    pango_glyph_string_free(one);

    picture.glyph = NotClear(alone, -left, -top, margin, picture.whole);
    if (look.outlined)
        picture.outline = NotClear(Silhouette(alone, radius, paint.outlineColor), -left, -top, 1, picture.whole);
    return picture;
}

const Picture& PictureOf(const Look& look, PangoGlyph glyph, const TextPaint& paint) {
    auto& kept = Kept();
    if (const auto found = kept.find({look, glyph}); found != kept.end())
        return found->second;
    const Picture& picture = kept.emplace(Key{look, glyph}, DrawAlone(look, glyph, paint)).first->second;
    soFar.bitmaps += size_t(bool(picture.glyph.pixels)) + size_t(bool(picture.outline.pixels));
    return picture;
}

/// Where a glyph placed at `at`, in the layout's space, lies on the picture, as Cairo moves it.
double Moved(double at, float scale, float corner) {
    // Two steps, as Cairo takes them: one fused would round otherwise.
    const double scaled = double(scale) * at;
    return scaled + double(-corner);
}

/// The whole pixel on which it lands, as Cairo rounds it; none where that is not sure.
std::optional<int> Landing(double moved) {
    if (std::abs(moved - std::floor(moved) - 0.5) < SURE_OF_PIXEL)
        return std::nullopt;
    return int(std::floor(moved + 0.5));
}

/// A glyph of the run, and where it lies on the picture.
struct Placed {
    const Picture* picture;
    double x, y;
};

/// Whether Cairo adds up the glyphs' masks, as it does where the box of one's ink meets that of those before it:
/// none where that is not sure.
std::optional<bool> Added(const std::vector<Placed>& placed) {
    bool added = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto& [picture, preciseX, preciseY] = placed[i];
        const std::optional<int> landsX = Landing(preciseX), landsY = Landing(preciseY);
        if (!landsX || !landsY)
            return std::nullopt;
        const double x = *landsX, y = *landsY;
        const double from = x + picture->left, to = x + picture->right;
        const double above = y + picture->top, below = y + picture->bottom;
        if (from == to || above == below)
            continue;
        if (i > 0 && right > left) {
            const double apart = std::min({to - left, right - from, below - top, bottom - above});
            if (std::abs(apart) < SURE_OF_BOX)
                return std::nullopt;
            added = added || apart > 0;
        }
        if (right > left)
            left = std::min(left, from), top = std::min(top, above), right = std::max(right, to),
            bottom = std::max(bottom, below);
        else
            left = from, top = above, right = to, bottom = below;
    }
    return added;
}

bool Compose(const Look& look, uint32_t color, const PangoGlyphString& run, Vec2 corner, const TextPaint& paint,
             const Bitmap& glyphs, const Bitmap* outline) {
    std::vector<Placed> placed;
    int position = 0;
    for (int i = 0; i < run.num_glyphs; ++i) {
        const PangoGlyphInfo& info = run.glyphs[i];
        const double x = double(position + info.geometry.x_offset) / PANGO_SCALE;
        const double y = info.geometry.y_offset == 0 ? 0 : double(info.geometry.y_offset) / PANGO_SCALE;
        position += info.geometry.width;
        placed.push_back({&PictureOf(look, info.glyph, paint), Moved(x, paint.pixelsPerUnit, corner.x),
                          Moved(y, paint.pixelsPerUnit, corner.y)});
    }
    const std::optional<bool> added = Added(placed);
    if (!added)
        return false;
    std::vector<uint16_t> coverage(*added ? size_t(glyphs.width()) * size_t(glyphs.height()) : 0);
    std::vector<Box> meetings;
    for (const auto& [picture, x, y] : placed) {
        const std::optional<int> landsX = Landing(x), landsY = Landing(y);
        if (!landsX || !landsY || !picture->whole ||
            !Lay(picture->glyph, *landsX, *landsY, color, glyphs, *added ? &coverage : nullptr, meetings))
            return false;
        if (outline)
            Merge(picture->outline, *outline, *landsX, *landsY);
    }
    if (outline)
        for (const Box& box : meetings)
            MergeGrown(glyphs, box, paint, *outline);
    return true;
}

/// Whether the run's picture is the one that Pango and Cairo make.
bool AsPangoDraws(const Look& look, const PangoGlyphString& run, Vec2 corner, const TextPaint& paint,
                  const Bitmap& picture) {
    const Bitmap byPango(picture.width(), picture.height());
    Show(byPango, look.font, run, corner, paint);
    return SamePixels(picture, look.outlined ? GlyphPictures::Outlined(byPango, paint) : byPango);
}

} // namespace

bool GlyphPictures::Draw(PangoFont* font, const PangoGlyphString& run, Vec2 corner, const TextPaint& paint,
                         const Bitmap& into) {
    const bool outlined = paint.outlineWidth > 0 || paint.shadowDepth > 0;
    const Look look{font, paint.pixelsPerUnit, paint.color, paint.outlineWidth, paint.outlineColor, outlined};
    // Not while a run is composed, which holds the pictures of its glyphs.
    if (Kept().size() >= PICTURES_KEPT) {
        Kept().clear();
        soFar.bitmaps = 0;
    }
    std::vector<Check>& checked = Checked();
    auto known = std::ranges::find(checked, look, &Check::look);
    if (known == checked.end())
        known = checked.insert(checked.end(), {look, Held(font), ColorOf(paint.color), std::nullopt});
    if (known->same == false)
        return false;
    const Bitmap outline = outlined ? Bitmap(into.width(), into.height()) : Bitmap();
    bool composed = Compose(look, known->color, run, corner, paint, into, outlined ? &outline : nullptr);
    if (composed && outlined)
        LayUnder(into, outline, paint.shadowDepth > 0 ? int(std::ceil(paint.shadowDepth * paint.pixelsPerUnit)) : 0);
    // The first run of each look is drawn by Pango as well: a font whose glyphs draw otherwise alone is left to Pango.
    if (composed && !known->same) {
        composed = AsPangoDraws(look, run, corner, paint, into);
        if (!composed)
            Log::Warning("Glyphs drawn alone differ from Pango's drawing of them; such texts are drawn by Pango.");
        known->same = composed;
    }
    if (composed)
        ++soFar.composed;
    else
        Clear(into);
    return composed;
}

Bitmap GlyphPictures::Outlined(const Bitmap& glyphs, const TextPaint& paint) {
    const Bitmap outline = Silhouette(glyphs, paint.outlineWidth * paint.pixelsPerUnit, paint.outlineColor);
    const Bitmap::Context context = glyphs.NewContext();
    cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_surface(context.get(), outline.surface(), 0, 0);
    cairo_paint(context.get());
    if (paint.shadowDepth > 0) {
        cairo_set_source_surface(context.get(), outline.surface(), 0,
                                 std::ceil(paint.shadowDepth * paint.pixelsPerUnit));
        cairo_paint(context.get());
    }
    return glyphs;
}

GlyphPictures::Counts GlyphPictures::counts() {
    return soFar;
}
