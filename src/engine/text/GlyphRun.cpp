#include "engine/text/GlyphRun.h"

#include "engine/core/Log.h"
#include "engine/text/GlyphPictures.h"

#include <algorithm>
#include <array>

namespace {

/// What a counting amount is written with: digits, separators, signs and the letters of units ("12.5K", "-3",
/// "+40%", "2x", "1,25AB"). A space or a line's end is left to Pango, which may break there.
bool IsComposable(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           std::string_view(".,+-%x").find(c) != std::string_view::npos;
}

bool IsComposable(const RichText& text) {
    return !text.text.empty() && text.spans.empty() &&
           std::ranges::all_of(text.text, [](char c) { return IsComposable(c); });
}

constexpr size_t CHARACTERS = 128;
/// The fonts and sizes kept; more are made again as they are asked for.
constexpr size_t FACES_KEPT = 64;

/// What is known of a pair of neighbours in one font: whether Pango places them as each alone.
enum class Pair : uint8_t { Unknown, Apart, Joined };

using Pairs = std::array<Pair, CHARACTERS * CHARACTERS>;

bool SamePlace(const PangoGlyphInfo& a, const PangoGlyphInfo& b) {
    return a.glyph == b.glyph && a.geometry.width == b.geometry.width && a.geometry.x_offset == b.geometry.x_offset &&
           a.geometry.y_offset == b.geometry.y_offset;
}

/// A pair once seen joined stays so, whatever it does elsewhere.
void Learnt(Pair& pair, bool apart) {
    if (pair != Pair::Joined)
        pair = apart ? Pair::Apart : Pair::Joined;
}

bool operator==(const PangoRectangle& a, const PangoRectangle& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

/// A font at one size, with the glyph of each character that it writes as Pango shapes the character alone, and the
/// line that Pango gives a text of it.
struct GlyphRun::Face {
    const char* description = nullptr;
    float size = 0, lineSpacing = 0;
    std::shared_ptr<PangoLayout> probe; ///< Holds the font and how its text is shaped.
    const PangoAnalysis* analysis = nullptr;
    std::shared_ptr<PangoFontset> fontset;
    int baseline = 0, lineY = 0, lineHeight = 0;
    enum class Glyph : uint8_t { Unknown, Known, Other };
    std::array<Glyph, CHARACTERS> states{};
    std::array<PangoGlyphInfo, CHARACTERS> glyphs{};

    /// The glyph of `c` as it stands alone, where this font draws it.
    const PangoGlyphInfo* GlyphOf(char c) {
        const auto index = size_t(c);
        if (states[index] == Glyph::Unknown)
            states[index] = Shape(c) ? Glyph::Known : Glyph::Other;
        return states[index] == Glyph::Known ? &glyphs[index] : nullptr;
    }

private:
    bool Shape(char c) {
        // Pango takes each character from the first font of the set that has it.
        PangoFont* chosen = pango_fontset_get_font(fontset.get(), gunichar(c));
        const bool ours = chosen == analysis->font;
        g_object_unref(chosen);
        if (!ours)
            return false;
        PangoGlyphString* shaped = pango_glyph_string_new();
        pango_shape_with_flags(&c, 1, &c, 1, analysis, shaped, PANGO_SHAPE_NONE);
        const bool one = shaped->num_glyphs == 1 && !(shaped->glyphs[0].glyph & PANGO_GLYPH_UNKNOWN_FLAG) &&
                         shaped->glyphs[0].glyph != PANGO_GLYPH_EMPTY;
        if (one)
            glyphs[size_t(c)] = shaped->glyphs[0];
        pango_glyph_string_free(shaped);
        return one;
    }
};

namespace {

/// The fonts and sizes in use, and what is known of each font's pairs. Made after the fonts, they are let go of
/// before them at exit; new rules forget them.
class KnownFaces {
public:
    static KnownFaces& Current() {
        Fonts::ContextFor({});
        static KnownFaces known;
        known.Refresh();
        return known;
    }

    std::shared_ptr<GlyphRun::Face> FaceFor(const char* description, const TextFormat& format,
                                            GlyphRun::LayOut layOut) {
        for (const std::shared_ptr<GlyphRun::Face>& face : m_faces)
            if (face->description == description && face->size == format.size &&
                face->lineSpacing == format.lineSpacing)
                return face;
        auto face = NewFace(description, format, layOut);
        if (m_faces.size() >= FACES_KEPT)
            m_faces.erase(m_faces.begin());
        if (face)
            m_faces.push_back(face);
        return face;
    }

    Pair& PairOf(const char* description, char first, char second) {
        return PairsOf(description)[size_t(first) * CHARACTERS + size_t(second)];
    }

    /// Whether a composed text was once found to differ from Pango's: then none of this font is composed again.
    bool IsBroken(const char* description) const { return std::ranges::find(m_broken, description) != m_broken.end(); }
    void Break(const char* description) {
        Log::Warning("A composed text in {} differs from its layout; texts of this font are laid out from now on.",
                     description);
        m_broken.push_back(description);
    }

private:
    void Refresh() {
        if (m_rulesVersion == TextLayout::rulesVersion())
            return;
        m_faces.clear();
        m_pairs.clear();
        m_broken.clear();
        m_rulesVersion = TextLayout::rulesVersion();
    }

    static std::shared_ptr<GlyphRun::Face> NewFace(const char* description, const TextFormat& format,
                                                   GlyphRun::LayOut layOut) {
        auto face = std::make_shared<GlyphRun::Face>();
        face->description = description;
        face->size = format.size;
        face->lineSpacing = format.lineSpacing;
        TextFormat unbounded = format;
        unbounded.wrapWidth.reset();
        face->probe = layOut("0", unbounded);
        PangoLayout* probe = face->probe.get();
        PangoLayoutLine* line = pango_layout_get_line_readonly(probe, 0);
        if (pango_layout_get_line_count(probe) != 1 || !line->runs || line->runs->next)
            return nullptr;
        face->analysis = &static_cast<PangoGlyphItem*>(line->runs->data)->item->analysis;
        PangoContext* context = pango_layout_get_context(probe);
        face->fontset.reset(pango_context_load_fontset(context, pango_layout_get_font_description(probe),
                                                       pango_context_get_language(context)),
                            g_object_unref);
        PangoRectangle logical;
        pango_layout_get_extents(probe, nullptr, &logical);
        face->baseline = pango_layout_get_baseline(probe);
        face->lineY = logical.y;
        face->lineHeight = logical.height;
        return face->fontset ? face : nullptr;
    }

    Pairs& PairsOf(const char* description) {
        for (auto& [font, pairs] : m_pairs)
            if (font == description)
                return *pairs;
        return *m_pairs.emplace_back(description, std::make_unique<Pairs>()).second;
    }

    std::vector<std::shared_ptr<GlyphRun::Face>> m_faces;
    std::vector<std::pair<const char*, std::unique_ptr<Pairs>>> m_pairs;
    std::vector<const char*> m_broken;
    unsigned m_rulesVersion = TextLayout::rulesVersion();
};

} // namespace

std::shared_ptr<const GlyphRun> GlyphRun::Compose(const RichText& text, const TextFormat& format, Line line,
                                                  LayOut layOut) {
    if (!IsComposable(text))
        return nullptr;
    KnownFaces& known = KnownFaces::Current();
    const char* description = Fonts::Description(format.font, text.text);
    if (known.IsBroken(description))
        return nullptr;
    for (size_t index = 1; index < text.text.size(); ++index)
        if (known.PairOf(description, text.text[index - 1], text.text[index]) != Pair::Apart)
            return nullptr;
    const std::shared_ptr<Face> face = known.FaceFor(description, format, layOut);
    return face ? Composed(text.text, face, line) : nullptr;
}

std::shared_ptr<const GlyphRun> GlyphRun::Composed(std::string_view text, const std::shared_ptr<Face>& face,
                                                   Line line) {
    std::shared_ptr<PangoGlyphString> glyphs(pango_glyph_string_new(), pango_glyph_string_free);
    pango_glyph_string_set_size(glyphs.get(), int(text.size()));
    int width = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        const PangoGlyphInfo* glyph = face->GlyphOf(text[index]);
        if (!glyph)
            return nullptr;
        glyphs->glyphs[index] = *glyph;
        glyphs->log_clusters[index] = int(index);
        width += glyph->geometry.width;
    }
    // Where the line would not fit, Pango may break it; where both lengths are whole pixels, it rounds the centred
    // line's place.
    int x = 0;
    if (line.width >= 0) {
        if (width > line.width)
            return nullptr;
        if (line.alignment == PANGO_ALIGN_RIGHT)
            x = line.width - width;
        else if (line.alignment == PANGO_ALIGN_CENTER && ((line.width | width) & (PANGO_SCALE - 1)) == 0)
            return nullptr;
        else if (line.alignment == PANGO_ALIGN_CENTER)
            x = (line.width - width) / 2;
    }
    auto run = std::make_shared<GlyphRun>();
    run->m_face = face;
    run->m_glyphs = std::move(glyphs);
    run->m_logical = {x, face->lineY, width, face->lineHeight};
    run->m_baseline = face->baseline;
    return run;
}

void GlyphRun::Learn(const RichText& text, const TextFormat& format, Line line, PangoLayout* layout, LayOut layOut) {
    if (!IsComposable(text) || pango_layout_get_line_count(layout) != 1)
        return;
    KnownFaces& known = KnownFaces::Current();
    const char* description = Fonts::Description(format.font, text.text);
    const std::shared_ptr<Face> face =
        known.IsBroken(description) ? nullptr : known.FaceFor(description, format, layOut);
    if (!face)
        return;
    const std::string& chars = text.text;
    for (GSList* item = pango_layout_get_line_readonly(layout, 0)->runs; item; item = item->next) {
        const auto* run = static_cast<const PangoGlyphItem*>(item->data);
        const int offset = run->item->offset, count = run->glyphs->num_glyphs;
        if (run->item->analysis.font != face->analysis->font || count != run->item->length)
            return;
        for (int index = 0; index < count; ++index) {
            const PangoGlyphInfo* alone = face->GlyphOf(chars[size_t(offset + index)]);
            if (!alone || run->glyphs->log_clusters[index] != index)
                return;
            const bool asAlone = SamePlace(run->glyphs->glyphs[index], *alone);
            if (index + 1 < count) {
                const PangoGlyphInfo* next = face->GlyphOf(chars[size_t(offset + index + 1)]);
                const bool apart = asAlone && next && run->glyphs->glyphs[index + 1].glyph == next->glyph;
                Learnt(known.PairOf(description, chars[size_t(offset + index)], chars[size_t(offset + index + 1)]),
                       apart);
            } else if (!asAlone && index > 0) {
                Learnt(known.PairOf(description, chars[size_t(offset + index - 1)], chars[size_t(offset + index)]),
                       false);
            }
        }
    }
    // What is composed of it from now on must be what Pango made.
    const std::shared_ptr<const GlyphRun> composed = Compose(text, format, line, layOut);
    if (!composed)
        return;
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    if (!(composed->logical() == logical) || !(composed->Ink() == ink))
        known.Break(description);
}

PangoRectangle GlyphRun::Ink() const {
    PangoRectangle ink;
    pango_glyph_string_extents(m_glyphs.get(), m_face->analysis->font, &ink, nullptr);
    ink.x += m_logical.x;
    ink.y += m_baseline;
    return ink;
}

std::shared_ptr<PangoGlyphString> GlyphRun::Placed() const {
    std::shared_ptr<PangoGlyphString> placed(pango_glyph_string_copy(m_glyphs.get()), pango_glyph_string_free);
    for (int index = 0; index < placed->num_glyphs; ++index) {
        placed->glyphs[index].geometry.x_offset += m_logical.x;
        placed->glyphs[index].geometry.y_offset += m_baseline;
    }
    return placed;
}

void GlyphRun::Show(cairo_t* context) const {
    pango_cairo_show_glyph_string(context, m_face->analysis->font, Placed().get());
}

bool GlyphRun::ShowKept(const Bitmap& into, Vec2 corner, const TextPaint& paint) const {
    return GlyphPictures::Draw(m_face->analysis->font, *Placed(), corner, paint, into);
}
