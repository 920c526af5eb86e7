#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <vector>

/// The pixels of a run drawn from its glyphs' pictures, each rounded as the pixel library under Cairo rounds it.
namespace GlyphPixels {

/// The pixels of a picture that are not clear, and where their top left corner lies from the pixel on which the glyph
/// lands.
struct Piece {
    Bitmap pixels;
    int x = 0, y = 0;
};

/// Pixels from the left and top edges to the right and bottom ones.
struct Box {
    int left, top, right, bottom;
};

/// Paints the colour through a glyph's coverage, its picture's opacity, over those before it, or adds that to the
/// coverage `added` up so far and paints through the sum; and notes the box round the pixels where it meets them.
/// False where it would stick out.
bool Lay(const Piece& piece, int x, int y, uint32_t color, const Bitmap& into, std::vector<uint16_t>* added,
         std::vector<Box>& meetings);
/// Merges the strongest of a piece's pixels and those there, cut to the bitmap. A grown outline's pixel follows from
/// its opacity alone, and grows with it, so the stronger pixel is the larger number.
void Merge(const Piece& piece, const Bitmap& into, int x, int y);
/// Grows the outline of the glyphs' picture in a box where they meet, whose added coverage the outlines of the glyphs
/// alone do not know, and merges it. Growing is taking the strongest of the pixels around, so the outline grown from
/// the picture is the strongest of those grown from any parts of it that together hold all of it.
void MergeGrown(const Bitmap& glyphs, const Box& box, const TextPaint& paint, const Bitmap& outline);
/// Lays the outline under the glyphs, and once more `shadow` rows lower where that is above 0, as Cairo lays one
/// picture under another.
void LayUnder(const Bitmap& glyphs, const Bitmap& outline, int shadow);

} // namespace GlyphPixels
