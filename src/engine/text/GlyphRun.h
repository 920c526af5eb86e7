#pragma once

#include "engine/text/TextLayout.h"

#include <memory>
#include <pango/pangocairo.h>
#include <string_view>

/// A line of plain text whose glyphs stand one after the other, each as it stands alone: the amounts that count up
/// on the board take a new text every few frames, and a run is composed from glyphs shaped once for each font and
/// size in a small part of the time that Pango takes to lay it out. Its measures and pixels are Pango's own: it is
/// only composed where no pair of its neighbours is placed otherwise together (by kerning or a ligature), which is
/// learnt from Pango's layouts of earlier texts, and else Pango lays the text out.
class GlyphRun {
public:
    /// Where the line stands in a layout of Pango's.
    struct Line {
        int width = -1; ///< Of the layout, in Pango's units; -1 where it has none.
        PangoAlignment alignment = PANGO_ALIGN_CENTER;
    };
    /// Lays out `text` as a layout of Pango's in `format`.
    using LayOut = std::shared_ptr<PangoLayout> (*)(const std::string& text, const TextFormat& format);

    /// The run of `text`, where every character is drawn by the format's font, the text fits on one line and each
    /// pair of its neighbours is known to stand apart.
    static std::shared_ptr<const GlyphRun> Compose(const RichText& text, const TextFormat& format, Line line,
                                                   LayOut layOut);
    /// Learns from Pango's layout of `text` which pairs of its neighbours stand apart.
    static void Learn(const RichText& text, const TextFormat& format, Line line, PangoLayout* layout, LayOut layOut);

    /// In the layout's space, as `pango_layout_get_extents` gives them.
    const PangoRectangle& logical() const { return m_logical; }
    PangoRectangle Ink() const;
    /// Draws the glyphs as a layout's would be drawn from the origin.
    void Show(cairo_t* context) const;
    /// Draws them so in `paint`, outlined, into `into`, a cleared bitmap whose top left corner lies at `corner` in the
    /// layout's space scaled by `paint.pixelsPerUnit`, from the pictures of the glyphs drawn alone, as
    /// `GlyphPictures::Draw` does; false where only Pango can.
    bool ShowKept(const Bitmap& into, Vec2 corner, const TextPaint& paint) const;

    struct Face;

private:
    static std::shared_ptr<const GlyphRun> Composed(std::string_view text, const std::shared_ptr<Face>& face,
                                                    Line line);
    /// A copy of the glyphs in which the line's place is in each glyph's own, so that each lands on the very point
    /// that a layout's would.
    std::shared_ptr<PangoGlyphString> Placed() const;

    std::shared_ptr<Face> m_face;
    std::shared_ptr<PangoGlyphString> m_glyphs;
    PangoRectangle m_logical{};
    int m_baseline = 0;
};
