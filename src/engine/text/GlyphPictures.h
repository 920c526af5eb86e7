#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/TextLayout.h"

#include <pango/pangocairo.h>

/// The pictures of glyphs drawn one at a time and kept, from which the amounts that count up on the board are drawn
/// anew without Pango and mostly without growing their outline again. Cairo lays a run's glyphs on the picture one over
/// another, each on a whole pixel, or adds up their coverage first where the box of one's ink meets those before it;
/// so does this, from their pictures. Their outline is the strongest of the glyphs' outlines, grown anew only round
/// the pixels where two glyphs meet.
namespace GlyphPictures {

/// Draws the run into `into`, a cleared bitmap, as `pango_cairo_show_glyph_string` draws it from the origin in
/// `paint.color`, into a context moved by `-corner` and then scaled by `paint.pixelsPerUnit`, and then, outlined or
/// shadowed, as `Outlined` lays its outline under it. False, the bitmap left cleared, where a glyph would stick out of
/// the picture, or where it lands, or its box meets the others', so near a pixel's edge that Cairo's way is not sure;
/// then Pango draws the run.
bool Draw(PangoFont* font, const PangoGlyphString& run, Vec2 corner, const TextPaint& paint, const Bitmap& into);

/// The glyphs with their shape grown by `paint.outlineWidth` in `paint.outlineColor` laid under them, and once more
/// `paint.shadowDepth` lower, by Cairo.
Bitmap Outlined(const Bitmap& glyphs, const TextPaint& paint);

struct Counts {
    size_t drawnAlone = 0; ///< Glyphs drawn alone, whose pictures were kept.
    size_t composed = 0;   ///< Runs drawn from them.
    size_t bitmaps = 0;    ///< Bitmaps held now by the pictures kept, at most two a glyph.
};
/// What has been drawn so far.
Counts counts();

} // namespace GlyphPictures
