#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"

#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <optional>

/// What the painter's loops over a bitmap's pixels share.
namespace painter_pixels {

/// `value` times `by`, both out of 255, rounded as the blender does.
inline uint32_t Times(uint32_t value, uint32_t by) {
    const uint32_t product = value * by + 128;
    return (product + (product >> 8)) >> 8;
}

/// Whether the loops take eight pixels at a time, in the processor's wider registers, rather than four: at first
/// whether the processor has them. Both give the same pixels; only a machine that has them may set it.
bool& WideRows();

/// The rows of a bitmap's pixels, read and written in place between a flush and a mark.
struct RowsOf {
    unsigned char* data;
    int stride;

    explicit RowsOf(const Bitmap& bitmap) {
        cairo_surface_flush(bitmap.surface());
        data = cairo_image_surface_get_data(bitmap.surface());
        stride = cairo_image_surface_get_stride(bitmap.surface());
    }

    uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(data + ptrdiff_t(y) * stride); }
};

} // namespace painter_pixels

template <class Rows>
void Painter::InEachClip(const Bitmap& bitmap, const Rect& bounds, Rows&& rows) {
    std::optional<painter_pixels::RowsOf> from, to;
    for (const Rect& clip : m_clips) {
        const Rect area = bounds.Intersection(Snapped(clip));
        if (area.empty())
            continue;
        if (!from)
            from.emplace(bitmap), to.emplace(m_target);
        rows(*from, *to, area);
        cairo_surface_mark_dirty_rectangle(m_target.surface(), int(area.x), int(area.y), int(area.width),
                                           int(area.height));
    }
}
