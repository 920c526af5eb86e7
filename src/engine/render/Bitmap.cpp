#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cairo.h>
#include <cstring>

namespace {

int surfaceCount = 0;

void Release(cairo_surface_t* surface) {
    cairo_surface_destroy(surface);
    --surfaceCount;
}

cairo_status_t ReadBytes(void* closure, unsigned char* into, unsigned length) {
    auto& rest = *static_cast<std::string_view*>(closure);
    if (rest.size() < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(into, rest.data(), length);
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

bool HasTranslucentPixel(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y)
        for (uint32_t pixel : bitmap.Row(y))
            if (pixel < 0xff000000u)
                return true;
    return false;
}

} // namespace

Bitmap::Bitmap(cairo_surface_t* adopted) : m_surface(adopted, Release) {
    ++surfaceCount;
    if (cairo_surface_status(adopted) != CAIRO_STATUS_SUCCESS)
        m_surface.reset();
}

Bitmap::Bitmap(int width, int height, bool opaque)
    : Bitmap(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                        std::clamp(width, 1, MAX_SIDE), std::clamp(height, 1, MAX_SIDE))) {}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    Bitmap decoded(cairo_image_surface_create_from_png_stream(ReadBytes, &bytes));
    if (!decoded || decoded.opaque() || HasTranslucentPixel(decoded))
        return decoded;

    Bitmap solid(decoded.width(), decoded.height(), true);
    Context context = solid.NewContext();
    cairo_set_source_surface(context.get(), decoded.surface(), 0, 0);
    cairo_paint(context.get());
    return solid;
}

Bitmap Bitmap::Over(void* pixels, int width, int height, int pitch) {
    return Bitmap(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, width,
                                                      height, pitch));
}

int Bitmap::liveCount() {
    return surfaceCount;
}

int Bitmap::width() const {
    return m_surface ? cairo_image_surface_get_width(surface()) : 0;
}

int Bitmap::height() const {
    return m_surface ? cairo_image_surface_get_height(surface()) : 0;
}

bool Bitmap::opaque() const {
    return m_surface && cairo_image_surface_get_format(surface()) == CAIRO_FORMAT_RGB24;
}

std::span<uint32_t> Bitmap::Row(int y) const {
    // The caller may write, and Cairo skips drawing a surface that it still believes to be clear.
    cairo_surface_flush(surface());
    cairo_surface_mark_dirty(surface());
    unsigned char* row = cairo_image_surface_get_data(surface()) + y * cairo_image_surface_get_stride(surface());
    return {reinterpret_cast<uint32_t*>(row), size_t(width())};
}

Color Bitmap::At(int x, int y) const {
    const uint32_t pixel = Row(y)[x];
    const float alpha = opaque() ? 255 : float(pixel >> 24);
    if (alpha == 0)
        return {0, 0, 0, 0};
    const auto channel = [&](int shift) { return float(pixel >> shift & 0xff) / alpha; };
    return {channel(16), channel(8), channel(0), alpha / 255};
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    return m_surface && cairo_surface_write_to_png(surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

Bitmap::Context Bitmap::NewContext() const {
    return {cairo_create(surface()), cairo_destroy};
}
