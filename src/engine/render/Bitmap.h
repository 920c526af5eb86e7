#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

struct _cairo;
struct _cairo_surface;

/// Premultiplied ARGB pixels, top row first. Copies share their pixels; a default bitmap is empty.
class Bitmap {
public:
    using Context = std::unique_ptr<_cairo, void (*)(_cairo*)>;

    /// No side of a bitmap is longer, whatever size is asked for.
    static constexpr int MAX_SIDE = 4096;

    Bitmap() = default;
    /// A cleared bitmap. An opaque one has no alpha channel, and is drawn by copying.
    Bitmap(int width, int height, bool opaque = false);

    /// Empty when the bytes are no PNG.
    static Bitmap FromPng(std::string_view bytes);
    /// An opaque bitmap over pixels that the caller keeps alive.
    static Bitmap Over(void* pixels, int width, int height, int pitch);
    /// A cleared, translucent bitmap whose pixels have room for any size up to `roomWidth` by `roomHeight`, so that
    /// `Reshaped` can give them another.
    static Bitmap WithRoom(int width, int height, int roomWidth, int roomHeight);

    /// The number of pixel buffers in memory.
    static int liveCount();

    explicit operator bool() const { return m_surface != nullptr; }
    int width() const;
    int height() const;
    bool opaque() const;
    size_t byteCount() const { return size_t(4) * width() * height(); }

    std::span<uint32_t> Row(int y) const;
    /// The colour of a pixel, no longer premultiplied.
    Color At(int x, int y) const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    _cairo_surface* surface() const { return m_surface.get(); }
    Context NewContext() const;

    /// A bitmap of another size over the same pixels, each staying where it is in memory; the room's pixels that it
    /// leaves out are cleared, so that a later size finds them clear. Empty when the room does not hold the size, or
    /// the bitmap has none. This bitmap is not to be drawn again.
    Bitmap Reshaped(int width, int height) const;
    /// Nothing but this bitmap holds its pixels, so that writing them changes nothing else.
    bool unshared() const;

private:
    explicit Bitmap(_cairo_surface* adopted);

    std::shared_ptr<_cairo_surface> m_surface;
};
