#include "engine/render/Painter.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

void Painter::EnterBitmapSpace(const Bitmap& bitmap, const Rect& rect, const Affine& toPixels, bool pixelExact) {
    if (pixelExact) {
        const Rect bounds = toPixels.Bounds(rect);
        return cairo_translate(m_context.get(), std::floor(bounds.x + 0.51f), std::floor(bounds.y + 0.51f));
    }
    const cairo_matrix_t matrix{toPixels.xAxis.x, toPixels.xAxis.y,  toPixels.yAxis.x,
                                toPixels.yAxis.y, toPixels.origin.x, toPixels.origin.y};
    cairo_set_matrix(m_context.get(), &matrix);
    cairo_translate(m_context.get(), rect.x, rect.y + rect.height);
    cairo_scale(m_context.get(), rect.width / float(bitmap.width()), -rect.height / float(bitmap.height()));
}

void Painter::Blend(const Bitmap& bitmap, float alpha, const Rect* ink) {
    cairo_t* context = m_context.get();
    cairo_set_source_surface(context, bitmap.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    if (!ink)
        return cairo_paint_with_alpha(context, alpha);
    if (ink->empty())
        return;
    cairo_rectangle(context, ink->x, ink->y, ink->width, ink->height);
    if (alpha >= 1)
        return cairo_fill(context);
    cairo_clip(context);
    cairo_paint_with_alpha(context, alpha);
}

void Painter::Shine(const Bitmap& bitmap, float position, float strength) {
    cairo_t* context = m_context.get();
    const double height = bitmap.height(), slant = height * 0.4, band = std::max(bitmap.width(), bitmap.height()) * 0.2;
    const double centre = (bitmap.width() + slant + band) * position - slant - band / 2;
    for (const double half : {band / 2, band / 4}) {
        cairo_move_to(context, centre + slant - half, 0);
        cairo_line_to(context, centre + slant + half, 0);
        cairo_line_to(context, centre + half, height);
        cairo_line_to(context, centre - half, height);
        cairo_clip(context);
        cairo_set_source_rgba(context, 1, 1, 0.92, 0.35 * strength);
        cairo_mask_surface(context, bitmap.surface(), 0, 0);
    }
}

void Painter::DrawTiles(const Bitmap& tile, const Rect& rect, const Rect& tileRect, const Affine& toPixels,
                        float alpha) {
    cairo_t* context = m_context.get();
    Trace(rect, toPixels);
    cairo_clip(context);
    EnterBitmapSpace(tile, tileRect, toPixels, IsPixelExact(toPixels) && toPixels.xAxis.x > 0 && toPixels.yAxis.y < 0);
    cairo_set_source_surface(context, tile.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_REPEAT);
    cairo_paint_with_alpha(context, alpha);
}
