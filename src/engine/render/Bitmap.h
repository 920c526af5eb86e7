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

private:
    explicit Bitmap(_cairo_surface* adopted);

    std::shared_ptr<_cairo_surface> m_surface;
};
