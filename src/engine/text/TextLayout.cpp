/*
 * Places the glyphs of a rich text and answers for its size, lines, links, icons and picture. The
 * constructor first asks `GlyphRun` to compose the text; if that gives nothing, it builds a Pango
 * layout, passes it to `GlyphRun::Learn` and places the icons. So either `m_run` or `m_layout` is
 * set, and the methods that need glyphs must ask which. Extents stay in Pango's space with y down,
 * and results are turned to y up on the way out. Fitting lays the text out anew at each size it
 * tries.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/GlyphPictures.h"
#include "engine/text/GlyphRun.h"
#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>
#include <unordered_map>

namespace {

// In multiples of the font size.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float LINE_SLACK = 0.2f; // The air above and below the glyphs, which may stick out of a box.
constexpr float ICON_SIDE = 1.15f;
// The rest of the side hangs below the baseline: at size 100 an icon is 115 high, 92 above and 23
// below.
constexpr float ICON_ASCENT = 0.92f;

// Keeps the product with `PANGO_SCALE` (1024) well within an int.
constexpr float LARGEST_MEASURE = 100000;
/// The font renderer fails on sizes not far beyond, and a text so large would not fit on the canvas.
constexpr float LARGEST_FONT_SIZE = 1000;

// Counts composed texts too, and each size tried while fitting.
size_t layoutsMade = 0;

// Negative values and NaN become 0, so a Pango value of -1 cannot be made through here. Fractions
// are cut off: 1.5 gives 1536.
int ToPango(float units) {
    return int(std::fmin(std::fmax(units, 0.f), LARGEST_MEASURE) * PANGO_SCALE);
}

// Changes the unit alone; y still points down.
Rect FromPango(const PangoRectangle& r) {
    constexpr float UNIT = PANGO_SCALE;
    return {float(r.x) / UNIT, float(r.y) / UNIT, float(r.width) / UNIT, float(r.height) / UNIT};
}

// Expects 0 to 1, since anything beyond does not fit 16 bits.
guint16 ToChannel(float value) {
    return guint16(value * 65535);
}

float FontSize(float units) {
    return std::fmin(std::fmax(units, 0.f), LARGEST_FONT_SIZE);
}

// A relative size refers to the format's size, not to a size tag around it: a factor of 1.2 on a
// base of 40 gives 48.
float SizeOf(const RichText::Span& span, float base) {
    return FontSize(span.kind == RichText::Kind::Size ? span.size : span.size * base);
}

// The last span that covers the offset wins, which is the innermost, as spans are in the order of
// their opening tags. Spans without a size hold 0 and are passed over.
float SizeAt(const RichText& text, size_t offset, float base) {
    float size = base;
    for (const RichText::Span& span : text.spans)
        if (span.size > 0 && span.begin <= offset && offset < span.end)
            size = SizeOf(span, base);
    return size;
}

/// A font in Pango's notation, read once: reading it anew for each text costs more than the copy that a layout takes.
PangoFontDescription* NewFontDescription(const char* notation, float size) {
    using Read = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;
    // One list per thread, so no lock is needed. Its entries stay until the thread ends.
    thread_local std::vector<std::pair<std::string, Read>> known;
    auto found = std::ranges::find(known, std::string_view(notation),
                                   [](const auto& read) -> std::string_view { return read.first; });
    if (found == known.end())
        found = known.emplace(known.end(), notation,
                              Read(pango_font_description_from_string(notation), pango_font_description_free));
    // The caller owns the copy and must free it; setting the size on the kept one would change it
    // for later texts.
    PangoFontDescription* font = pango_font_description_copy(found->second.get());
    // At least one unit, even for a size of 0.
    pango_font_description_set_absolute_size(font, std::max(PANGO_SCALE, ToPango(size)));
    return font;
}

PangoAttribute* LineHeight(float size, const TextFormat& format) {
    return pango_attr_line_height_new_absolute(ToPango(size * LINE_HEIGHT * format.lineSpacing));
}

// The caller owns the list. Its indices are byte offsets into `text.text`, so the layout must be
// given exactly that string.
PangoAttrList* NewAttributes(const RichText& text, const TextFormat& format) {
    PangoAttrList* list = pango_attr_list_new();
    for (const auto& [begin, end] : KeptTogether(text.text)) {
        PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
        unbroken->start_index = guint(begin);
        unbroken->end_index = guint(end);
        pango_attr_list_insert(list, unbroken);
    }
    // The fonts' own line heights differ widely; ours keeps a view the same in every language.
    pango_attr_list_insert(list, LineHeight(format.size, format));
    for (const RichText::Span& span : text.spans) {
        // The list takes ownership of the attribute, so nothing is freed here.
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = guint(span.begin);
            attribute->end_index = guint(span.end);
            pango_attr_list_insert(list, attribute);
        };
        switch (span.kind) {
        case RichText::Kind::Bold:
            if (format.font == Font::Body)
                add(pango_attr_family_new("Quicksand"));
            add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
            break;
        case RichText::Kind::Underline:
            add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            break;
        case RichText::Kind::Strikethrough:
            add(pango_attr_strikethrough_new(TRUE));
            break;
        case RichText::Kind::Color:
            add(pango_attr_foreground_new(ToChannel(span.color.r), ToChannel(span.color.g), ToChannel(span.color.b)));
            // Pango reads an alpha of 0 as none set and would draw the text opaque; 1 of 65535 is
            // invisible as well.
            add(pango_attr_foreground_alpha_new(std::max<guint16>(1, ToChannel(span.color.a))));
            break;
        case RichText::Kind::Size:
        case RichText::Kind::RelativeSize:
            add(pango_attr_size_new_absolute(ToPango(SizeOf(span, format.size))));
            // The base line height comes from the format's size, so a span of another size needs
            // its own: 60 at spacing 1 gives 72.
            add(LineHeight(SizeOf(span, format.size), format));
            break;
        case RichText::Kind::Icon: {
            const float size = SizeAt(text, span.begin, format.size);
            // The origin is on the baseline with y down, so the top is negative. The same box
            // serves as ink and as logical extents, which reserves the room for the icon.
            const PangoRectangle box{0, -ToPango(size * ICON_ASCENT), ToPango(size * ICON_SIDE),
                                     ToPango(size * ICON_SIDE)};
            add(pango_attr_shape_new(&box, &box));
            break;
        }
        // Changes no glyph; `LinkAt` reads the span itself.
        case RichText::Kind::Link:
            break;
        }
    }
    return list;
}

} // namespace

size_t TextLayout::madeCount() {
    return layoutsMade;
}

namespace {

// Half a unit is added so that rounding does not break a line exactly as wide as the limit; -1
// tells Pango not to wrap. Alignment snaps to three values: 0.2 is left, 0.5 centred, 0.9 right.
GlyphRun::Line LineOf(const TextFormat& format) {
    return {format.wrapWidth ? ToPango(*format.wrapWidth + 0.5f) : -1, format.alignment < 0.25f   ? PANGO_ALIGN_LEFT
                                                                       : format.alignment > 0.75f ? PANGO_ALIGN_RIGHT
                                                                                                  : PANGO_ALIGN_CENTER};
}

/// `format.size` is a font size already bounded.
std::shared_ptr<PangoLayout> NewLayout(const RichText& text, const TextFormat& format) {
    std::shared_ptr<PangoLayout> shared(pango_layout_new(Fonts::ContextFor(text.text)), g_object_unref);
    PangoLayout* layout = shared.get();
    PangoFontDescription* font = NewFontDescription(Fonts::Description(format.font, text.text), format.size);
    pango_layout_set_font_description(layout, font);
    // The layout has made its own copy, and below it holds its own reference to the attributes.
    pango_font_description_free(font);

    PangoAttrList* attributes = NewAttributes(text, format);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    pango_layout_set_text(layout, text.text.data(), int(text.text.size()));
    const GlyphRun::Line line = LineOf(format);
    pango_layout_set_width(layout, line.width);
    pango_layout_set_alignment(layout, line.alignment);
    return shared;
}

// Handed to `GlyphRun` as its means of shaping text without spans.
std::shared_ptr<PangoLayout> NewPlainLayout(const std::string& text, const TextFormat& format) {
    return NewLayout({text, {}}, format);
}

} // namespace

TextLayout::TextLayout(RichText text, const TextFormat& format)
    : m_text(std::move(text)), m_fontSize(FontSize(format.size)) {
    ++layoutsMade;
    TextFormat bounded = format;
    bounded.size = m_fontSize;
    const GlyphRun::Line line = LineOf(bounded);
    // A composed text keeps `m_layout` null and `m_icons` empty.
    if ((m_run = GlyphRun::Compose(m_text, bounded, line, NewPlainLayout))) {
        m_extents = FromPango(m_run->logical());
        return;
    }
    m_layout = NewLayout(m_text, bounded);
    GlyphRun::Learn(m_text, bounded, line, m_layout.get(), NewPlainLayout);
    PangoRectangle logical;
    pango_layout_get_extents(m_layout.get(), nullptr, &logical);
    m_extents = FromPango(logical);
    // Must come last, as it reads both the layout and `m_extents`.
    PlaceIcons();
}

TextLayout TextLayout::Fitted(const RichText& text, TextFormat format, float minSize, Vec2 box) {
    format.size = FontSize(format.size);
    return Shrunk(TextLayout(text, format), format, minSize, box);
}

// `best` must be laid out in `format`; its bounded size is where the search starts.
TextLayout TextLayout::Shrunk(TextLayout best, TextFormat format, float minSize, Vec2 box) {
    format.size = best.m_fontSize;
    minSize = FontSize(minSize);
    // With no room to shrink, `best` is returned even if it does not fit.
    if (minSize >= format.size || best.Fits(box))
        return best;
    const RichText text = best.m_text;

    // Even sizes only, since each size in use keeps glyphs of its own in memory.
    int fitting = int(std::ceil(minSize / 2)), tooLarge = int(std::ceil(format.size / 2));
    const auto atStep = [&](int step) {
        format.size = float(2 * step);
        return TextLayout(text, format);
    };
    // Halves the range between the two steps. From 36 down to 20 the steps are 18 and 10: 28 is
    // tried and fits, 32 does not, 30 does, and 30 is the result.
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        (atStep(middle).Fits(box) ? fitting : tooLarge) = middle;
    }
    // The lowest step is not tested, so at that size the text may still exceed the box.
    return atStep(fitting);
}

std::vector<std::string> TextLayout::lines() const {
    if (m_run)
        return {m_text.text};
    std::vector<std::string> lines;
    for (GSList* line = pango_layout_get_lines_readonly(m_layout.get()); line; line = line->next) {
        const auto* run = static_cast<const PangoLayoutLine*>(line->data);
        lines.push_back(m_text.text.substr(size_t(run->start_index), size_t(run->length)));
    }
    return lines;
}

// Allows one unit for rounding, and in height the slack as well: at size 40, a box 50 high takes a
// text of up to 59.
bool TextLayout::Fits(Vec2 box) const {
    return m_extents.width <= box.x + 1 && m_extents.height <= box.y + m_fontSize * LINE_SLACK + 1;
}

void TextLayout::PlaceIcons() {
    for (const RichText::Span& span : m_text.spans) {
        if (span.kind != RichText::Kind::Icon)
            continue;
        PangoRectangle position;
        pango_layout_index_to_pos(m_layout.get(), int(span.begin), &position);
        const Rect cell = FromPango(position);
        const float centreY = m_extents.y + m_extents.height - (cell.y + cell.height / 2);
        m_icons.push_back({span.name, {cell.x - m_extents.x, centreY - cell.width / 2, cell.width, cell.width}});
    }
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    const Vec2 inLayout{point.x + m_extents.x, m_extents.y + m_extents.height - point.y};
    int index = 0, trailing = 0;
    // Negative points are refused first, because `ToPango` would move them to 0 and so onto the
    // text's edge. A composed text answers with no link.
    if (m_run || inLayout.x < 0 || inLayout.y < 0 ||
        !pango_layout_xy_to_index(m_layout.get(), ToPango(inLayout.x), ToPango(inLayout.y), &index, &trailing))
        return {};
    for (const RichText::Span& span : m_text.spans)
        if (span.kind == RichText::Kind::Link && span.begin <= size_t(index) && size_t(index) < span.end)
            return span.name;
    return {};
}

TextLayout::Picture TextLayout::Rasterize(const TextPaint& paint) const {
    PangoRectangle inkExtents;
    if (m_run)
        inkExtents = m_run->Ink();
    else
        pango_layout_get_extents(m_layout.get(), &inkExtents, nullptr);
    const Rect ink = FromPango(inkExtents);
    // From here to the bitmap, measures are whole pixels. With ink from 2.5 to 12.5, scale 2 and
    // outline 1, the margin is 3 and the bitmap spans 2 to 28.
    const float scale = paint.pixelsPerUnit, margin = std::ceil(paint.outlineWidth * scale) + 1;
    const float left = std::floor(ink.x * scale) - margin, top = std::floor(ink.y * scale) - margin;
    const float right = std::ceil((ink.x + ink.width) * scale) + margin;
    const float bottom = std::ceil((ink.y + ink.height + paint.shadowDepth) * scale) + margin + 1;

    Bitmap bitmap(int(right - left), int(bottom - top));
    if (!m_run || !m_run->ShowKept(bitmap, {left, top}, paint)) {
        {
            // The inner block ends the context's life before the bitmap is read for its outline or
            // replaced.
            const Bitmap::Context context = bitmap.NewContext();
            // Shifted before scaling, since `left` and `top` are in pixels already.
            cairo_translate(context.get(), -left, -top);
            cairo_scale(context.get(), scale, scale);
            cairo_set_source_rgb(context.get(), paint.color.r, paint.color.g, paint.color.b);
            if (m_run)
                m_run->Show(context.get());
            else
                pango_cairo_show_layout(context.get(), m_layout.get());
        }
        if (paint.outlineWidth > 0 || paint.shadowDepth > 0)
            bitmap = GlyphPictures::Outlined(bitmap, paint);
    }

    // Taken from the final bitmap rather than the ink, so that its pixels keep their scale on the
    // canvas.
    const float width = float(bitmap.width()) / scale, height = float(bitmap.height()) / scale;
    return {bitmap, {left / scale - m_extents.x, m_extents.y + m_extents.height - top / scale - height, width, height}};
}
