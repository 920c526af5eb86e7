/*
 * Works out a run's pixels as whole numbers, with colours premultiplied by their opacity and
 * packed as four channels of 8 bits, opacity on top. A glyph's coverage is painted onto the
 * picture first, and the boxes where it meets earlier ones are handed back to the caller. Outline
 * pieces are then merged into a second bitmap, and those boxes are grown again from the finished
 * glyphs, so every glyph must be laid before that. Putting the outline under the glyphs writes
 * into the glyphs' own bitmap and so comes last: growing after it would grow the outline too.
 */
#include "engine/text/GlyphPixels.h"

#include "engine/render/BitmapFilters.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

using namespace GlyphPixels;

namespace {

/// A bitmap's rows, asked for once: asking for each row anew costs more than the few pixels of a glyph's row.
struct Rows {
    // Cairo gives the stride in bytes, and rows can be padded, so it is turned into pixels here
    // rather than taken from the width.
    explicit Rows(const Bitmap& bitmap)
        : first(bitmap.Row(0).data()), stride(size_t(cairo_image_surface_get_stride(bitmap.surface())) / 4) {}
    uint32_t* operator[](int y) const { return first + size_t(y) * stride; }

    uint32_t* first;
    size_t stride;
};

/// A channel multiplied by a coverage, rounded as the pixel library rounds it.
uint32_t Times(uint32_t channel, uint32_t coverage) {
    // Divides by 255 with rounding and without a division: 128 * 128 + 128 is 16512, then (64 +
    // 16512) >> 8 is 64. A coverage of 255 leaves the channel as it was.
    const uint32_t product = channel * coverage + 0x80;
    return ((product >> 8) + product) >> 8;
}

/// Each channel of a pixel multiplied so.
uint32_t EachTimes(uint32_t pixel, uint32_t coverage) {
    return Times(pixel >> 24, coverage) << 24 | Times(pixel >> 16 & 0xff, coverage) << 16 |
           Times(pixel >> 8 & 0xff, coverage) << 8 | Times(pixel & 0xff, coverage);
}

/// The colour through a glyph's coverage laid over a pixel, as the pixel library lays it.
uint32_t Over(uint32_t color, uint32_t coverage, uint32_t under) {
    const uint32_t over = coverage == 0xff ? color : EachTimes(color, coverage);
    if (under == 0)
        return over;
    const uint32_t below = EachTimes(under, 0xff - (over >> 24));
    uint32_t sum = 0;
    // Each channel is rounded by itself, so a sum is held to 255 lest it carry into the channel
    // above.
    for (int shift = 0; shift < 32; shift += 8)
        sum |= std::min<uint32_t>((over >> shift & 0xff) + (below >> shift & 0xff), 0xff) << shift;
    return sum;
}

/// A pixel laid under another, as the pixel library lays it.
uint32_t Under(uint32_t over, uint32_t under) {
    // Nothing under, or nothing of it shown; or, under nothing, all of it.
    if (under == 0 || over >= 0xff000000u)
        return over;
    if (over == 0)
        return under;
    const uint32_t shown = EachTimes(under, 0xff - (over >> 24));
    uint32_t sum = 0;
    for (int shift = 0; shift < 32; shift += 8)
        sum |= std::min<uint32_t>((over >> shift & 0xff) + (shown >> shift & 0xff), 0xff) << shift;
    return sum;
}

} // namespace

bool GlyphPixels::Lay(const Piece& piece, int x, int y, uint32_t color, const Bitmap& into,
                      std::vector<uint16_t>* added, std::vector<Box>& meetings) {
    if (!piece.pixels)
        return true;
    x += piece.x, y += piece.y;
    const int width = piece.pixels.width(), height = piece.pixels.height(), intoWidth = into.width();
    // Tested before a pixel is written, so a glyph that is refused leaves no part of itself
    // behind.
    if (x < 0 || y < 0 || x + width > intoWidth || y + height > into.height())
        return false;
    // Starts inside out, so that left is below right only once a pixel has met another.
    Box met{intoWidth, into.height(), 0, 0};
    const Rows fromRows(piece.pixels), toRows(into);
    for (int row = 0; row < height; ++row) {
        const uint32_t* from = fromRows[row];
        uint32_t* to = toRows[y + row] + x;
        uint16_t* sum = added ? added->data() + size_t(y + row) * size_t(intoWidth) + size_t(x) : nullptr;
        for (int i = 0; i < width; ++i) {
            const uint32_t coverage = from[i] >> 24;
            if (coverage == 0)
                continue;
            uint32_t& pixel = to[i];
            // One box takes in all the meetings of this glyph: pixels met at columns 10 and 20
            // give left 10 and right 21.
            if (pixel != 0)
                met = {std::min(met.left, x + i), std::min(met.top, y + row), std::max(met.right, x + i + 1),
                       std::max(met.bottom, y + row + 1)};
            // `added` needs an entry for each pixel of `into`, zero before the first glyph. The
            // sum goes past 255 and is cut only for painting.
            if (sum)
                sum[i] = uint16_t(sum[i] + coverage);
            // With sums the pixel is painted afresh from the total, not over its old colour:
            // coverages 100 and 200 make 300, painted as 255.
            pixel = Over(color, sum ? std::min<uint32_t>(sum[i], 0xff) : coverage, sum ? 0 : pixel);
        }
    }
    if (met.left < met.right)
        meetings.push_back(met);
    return true;
}

void GlyphPixels::Merge(const Piece& piece, const Bitmap& into, int x, int y) {
    if (!piece.pixels)
        return;
    x += piece.x, y += piece.y;
    // Columns count within the piece: at x = -2, a piece 10 wide in a bitmap 5 wide gives columns
    // 2 up to, not including, 7.
    const int first = std::max(0, -x), last = std::min(piece.pixels.width(), into.width() - x);
    const int end = std::min(piece.pixels.height(), into.height() - y);
    const Rows fromRows(piece.pixels), toRows(into);
    for (int row = std::max(0, -y); row < end && first < last; ++row) {
        const uint32_t* from = fromRows[row];
        uint32_t* to = toRows[y + row] + x;
        for (int i = first; i < last; ++i)
            to[i] = std::max(to[i], from[i]);
    }
}

void GlyphPixels::MergeGrown(const Bitmap& glyphs, const Box& box, const TextPaint& paint, const Bitmap& outline) {
    const float radius = paint.outlineWidth * paint.pixelsPerUnit;
    // Room for the outline to spread past the box on each side: a radius of 2.5 pixels gives a
    // margin of 4.
    const int margin = int(std::ceil(radius)) + 1, width = box.right - box.left;
    const Bitmap part(width + 2 * margin, box.bottom - box.top + 2 * margin);
    for (int y = box.top; y < box.bottom; ++y)
        std::ranges::copy(glyphs.Row(y).subspan(size_t(box.left), size_t(width)),
                          part.Row(y - box.top + margin).begin() + margin);
    // The part began a margin above and left of the box, so it goes back by as much; what then
    // hangs over the bitmap's edge is cut by the merge.
    Merge({Silhouette(part, radius, paint.outlineColor)}, outline, box.left - margin, box.top - margin);
}

void GlyphPixels::LayUnder(const Bitmap& glyphs, const Bitmap& outline, int shadow) {
    const int width = glyphs.width(), height = glyphs.height();
    const Rows to(glyphs), from(outline);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = to[y];
        // The outline must be as large as the glyphs. With a shadow of 3, row 5 takes its shadow
        // from outline row 2, and rows 0 to 2 have none.
        const uint32_t *grown = from[y], *lower = shadow > 0 && y >= shadow ? from[y - shadow] : nullptr;
        for (int x = 0; x < width; ++x)
            row[x] = lower ? Under(Under(row[x], grown[x]), lower[x]) : Under(row[x], grown[x]);
    }
}
