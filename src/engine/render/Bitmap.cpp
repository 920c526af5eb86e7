#include "engine/render/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <cairo.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <png.h>
#include <vector>

namespace {

/// Pictures are decoded on several threads at once.
std::atomic<int> surfaceCount = 0;

void Release(cairo_surface_t* surface) {
    cairo_surface_destroy(surface);
    --surfaceCount;
}

bool HasTranslucentPixel(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y)
        for (uint32_t pixel : bitmap.Row(y))
            if (pixel < 0xff000000u)
                return true;
    return false;
}

void ReadBytes(png_structp png, png_bytep into, size_t length) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (rest.size() < length)
        png_error(png, "the picture ends early");
    std::memcpy(into, rest.data(), length);
    rest.remove_prefix(length);
}

void Refuse(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

/// As Cairo premultiplies a channel, so that a picture blends alike however it was read.
uint32_t Premultiplied(uint32_t channel, uint32_t alpha) {
    const uint32_t product = channel * alpha + 0x80;
    return (product + (product >> 8)) >> 8;
}

/// Reads the rows of `png` as 8-bit blue, green, red and alpha; false when the picture is broken. Nothing here may own
/// what a long jump out of libpng would leak.
bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

/// The pixels of a bitmap made with room, which all the bitmaps reshaped from it share. Those outside the last one's
/// size are clear.
struct Room {
    std::unique_ptr<unsigned char, decltype(&std::free)> pixels{nullptr, std::free};
    int width = 0, height = 0, stride = 0;
};

const cairo_user_data_key_t ROOM_KEY{};

/// A surface over the room's pixels that shares them until it is destroyed.
cairo_surface_t* OverRoom(const std::shared_ptr<Room>& room, int width, int height) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(room->pixels.get(), CAIRO_FORMAT_ARGB32, width, height, room->stride);
    auto* held = new std::shared_ptr<Room>(room);
    if (cairo_surface_set_user_data(surface, &ROOM_KEY, held, [](void* data) {
            delete static_cast<std::shared_ptr<Room>*>(data);
        }) != CAIRO_STATUS_SUCCESS)
        delete held;
    return surface;
}

std::shared_ptr<Room>* RoomOf(cairo_surface_t* surface) {
    return static_cast<std::shared_ptr<Room>*>(cairo_surface_get_user_data(surface, &ROOM_KEY));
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

// Read straight into the surface that is kept: an opaque picture needs no copy, a translucent one is premultiplied in
// one pass. The data's checksum is not recomputed, as the blocks' own are checked.
Bitmap Bitmap::FromPng(std::string_view bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Refuse, Ignore);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    const auto release = [&] { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); };
    if (!info || setjmp(png_jmpbuf(png))) {
        release();
        return {};
    }
    png_set_read_fn(png, &bytes, ReadBytes);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto width = int(png_get_image_width(png, info)), height = int(png_get_image_height(png, info));
    const bool translucent = png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA;

    Bitmap read(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    std::vector<png_bytep> rows;
    if (read && png_get_rowbytes(png, info) == size_t(width) * 4)
        for (int y = 0; y < height; ++y)
            rows.push_back(cairo_image_surface_get_data(read.surface()) +
                           y * cairo_image_surface_get_stride(read.surface()));
    const bool whole = !rows.empty() && ReadRows(png, rows.data());
    release();
    if (!whole)
        return {};
    cairo_surface_mark_dirty(read.surface());
    if (!translucent || !HasTranslucentPixel(read))
        return read;

    Bitmap premultiplied(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (!premultiplied)
        return premultiplied;
    for (int y = 0; y < height; ++y) {
        const std::span<uint32_t> from = read.Row(y), into = premultiplied.Row(y);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = from[x], alpha = pixel >> 24;
            into[x] = alpha == 0xff
                          ? pixel
                          : alpha << 24 | Premultiplied(pixel >> 16 & 0xff, alpha) << 16 |
                                Premultiplied(pixel >> 8 & 0xff, alpha) << 8 | Premultiplied(pixel & 0xff, alpha);
        }
    }
    return premultiplied;
}

Bitmap Bitmap::Over(void* pixels, int width, int height, int pitch) {
    return Bitmap(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, width,
                                                      height, pitch));
}

Bitmap Bitmap::WithRoom(int width, int height, int roomWidth, int roomHeight) {
    auto room = std::make_shared<Room>();
    room->width = std::clamp(std::max(width, roomWidth), 1, MAX_SIDE);
    room->height = std::clamp(std::max(height, roomHeight), 1, MAX_SIDE);
    room->stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, room->width);
    room->pixels.reset(static_cast<unsigned char*>(std::calloc(size_t(room->stride), size_t(room->height))));
    if (!room->pixels)
        return {};
    return Bitmap(OverRoom(room, std::clamp(width, 1, room->width), std::clamp(height, 1, room->height)));
}

Bitmap Bitmap::Reshaped(int width, int height) const {
    std::shared_ptr<Room>* held = m_surface ? RoomOf(surface()) : nullptr;
    if (!held || width < 1 || height < 1 || width > (*held)->width || height > (*held)->height)
        return {};
    const std::shared_ptr<Room> room = *held;
    cairo_surface_flush(surface());
    // What this size holds beyond the new one: the columns to its right, then the rows below it.
    const int oldWidth = this->width(), oldHeight = this->height();
    for (int y = 0; oldWidth > width && y < std::min(oldHeight, height); ++y)
        std::memset(room->pixels.get() + ptrdiff_t(y) * room->stride + ptrdiff_t(width) * 4, 0,
                    size_t(oldWidth - width) * 4);
    for (int y = height; y < oldHeight; ++y)
        std::memset(room->pixels.get() + ptrdiff_t(y) * room->stride, 0, size_t(oldWidth) * 4);
    return Bitmap(OverRoom(room, width, height));
}

bool Bitmap::unshared() const {
    if (!m_surface || m_surface.use_count() != 1 || cairo_surface_get_reference_count(surface()) != 1)
        return false;
    const std::shared_ptr<Room>* room = RoomOf(surface());
    return !room || room->use_count() == 1;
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
