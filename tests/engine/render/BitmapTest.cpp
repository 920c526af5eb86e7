/*
 * Tests Bitmap from two sides: decoding PNG bytes, and reshaping and sharing pixel storage. For
 * decoding, one small computed picture is encoded by libpng in several forms, held in memory as a
 * string, then read both by Bitmap::FromPng and by Cairo's own PNG reader. Both results are
 * flattened into row-order lists of 32-bit pixels, so they compare directly. Cut or altered bytes
 * must give no bitmap. The reshaping test instead writes numbered pixels and follows them through
 * successive shapes.
 */
#include "engine/render/Bitmap.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <png.h>

namespace {

struct Rgba {
    uint8_t r, g, b, a;
};

constexpr int WIDTH = 5, HEIGHT = 3;

/// Five columns, three rows: colours of every strength, some see-through.
Rgba PixelAt(int x, int y, bool translucent) {
    // Alpha depends on the column alone, covering both ends and their neighbours: column 1 is
    // wholly clear, column 2 almost so, column 4 almost opaque.
    const auto a = uint8_t(!translucent ? 255 : std::array{255, 0, 1, 128, 254}[x]);
    // No channel wraps: red peaks at 4 * 60 + 2 = 242, green falls to 55 and blue peaks at 136.
    // Red differs in all 15 pixels, so even the grey forms reveal a misplaced pixel.
    return {uint8_t(x * 60 + y), uint8_t(255 - y * 100), uint8_t(x * y * 17), a};
}

struct Form {
    const char* name;
    int colorType;
    // The encoder repeats whole bytes, so a depth here must be 8 or 16; a smaller one would give
    // no bytes per sample.
    int bitDepth = 8;
    bool translucent = false;
    bool interlaced = false;
};

void Append(png_structp png, png_bytep data, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

/// The picture above, in one form. A palette lists each colour once; a grey is the red channel.
std::string Encode(const Form& form) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, Append, nullptr);
    png_set_IHDR(png, info, WIDTH, HEIGHT, form.bitDepth, form.colorType,
                 form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> opacity;
    // Entries are added row by row, so pixel (x, y) has index y * WIDTH + x, which the sample loop
    // relies on. Opacity goes in a parallel table, as palette samples carry no alpha.
    if (form.colorType == PNG_COLOR_TYPE_PALETTE) {
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                const Rgba p = PixelAt(x, y, form.translucent);
                palette.push_back({p.r, p.g, p.b});
                opacity.push_back(p.a);
            }
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        if (form.translucent)
            png_set_tRNS(png, info, opacity.data(), int(opacity.size()), nullptr);
    }
    // This writes the header, palette and opacity, so they must be set by now.
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const int bytesPerSample = form.bitDepth / 8;
    std::vector<std::vector<png_byte>> rows(HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const Rgba p = PixelAt(x, y, form.translucent);
            std::vector<uint8_t> samples;
            // The palette type also has the colour bit set, so it must be tested first. Pixel (2,
            // 1) is then the single index 7 rather than three channels.
            if (form.colorType == PNG_COLOR_TYPE_PALETTE)
                samples = {uint8_t(y * WIDTH + x)};
            else if (form.colorType & PNG_COLOR_MASK_COLOR)
                samples = {p.r, p.g, p.b};
            else
                samples = {p.r};
            if (form.colorType & PNG_COLOR_MASK_ALPHA)
                samples.push_back(p.a);
            EXPECT_EQ(int(samples.size()), channels);
            // Repeating the byte keeps the value exact when 16 bits are reduced to 8: 60 becomes
            // 0x3C3C, or 15420, which is 60 * 257.
            for (const uint8_t sample : samples)
                for (int i = 0; i < bytesPerSample; ++i)
                    rows[y].push_back(sample); // As 16 bits, v·257.
        }
    // The rows no longer grow, so these pointers stay valid. Passing the whole picture at once
    // lets libpng make all the passes of an interlaced form itself.
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Each call takes its bytes off the front of the view, which thus remembers the position between
// calls. A request beyond the end fails without consuming anything.
cairo_status_t ReadFrom(void* closure, unsigned char* into, unsigned length) {
    auto& rest = *static_cast<std::string_view*>(closure);
    if (rest.size() < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(into, rest.data(), length);
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

/// The premultiplied pixels as Cairo's own reader gives them, its alpha set where a format has none.
std::vector<uint32_t> AsCairoReadsIt(std::string_view bytes) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadFrom, &bytes);
    std::vector<uint32_t> pixels;
    // The top byte of an RGB24 pixel is undefined, so it is forced to 255 before comparison.
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            // The stride counts bytes and may exceed the width, so the row is found before the
            // cast to 32-bit pixels.
            const uint32_t pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                     y * cairo_image_surface_get_stride(surface))[x];
            pixels.push_back(opaque ? pixel | 0xff000000 : pixel);
        }
    cairo_surface_destroy(surface);
    return pixels;
}

// Sets the top byte of opaque bitmaps just as AsCairoReadsIt does, so that unused bits cannot make
// equal pictures differ.
std::vector<uint32_t> Pixels(const Bitmap& bitmap) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < bitmap.height(); ++y)
        for (const uint32_t pixel : bitmap.Row(y))
            pixels.push_back(bitmap.opaque() ? pixel | 0xff000000 : pixel);
    return pixels;
}

TEST(BitmapTest, ReadsEveryFormOfPngAsCairoDoes) {
    // The second form has an alpha channel but no see-through pixel: it must still count as
    // opaque, which the file's colour type alone cannot tell.
    const Form forms[] = {
        {"colour", PNG_COLOR_TYPE_RGB},
        {"colour and alpha, all opaque", PNG_COLOR_TYPE_RGBA},
        {"colour and alpha", PNG_COLOR_TYPE_RGBA, 8, true},
        {"colour and alpha, 16 bits", PNG_COLOR_TYPE_RGBA, 16, true},
        {"colour and alpha, interlaced", PNG_COLOR_TYPE_RGBA, 8, true, true},
        {"colour, 16 bits, interlaced", PNG_COLOR_TYPE_RGB, 16, false, true},
        {"grey", PNG_COLOR_TYPE_GRAY},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, true},
        {"palette", PNG_COLOR_TYPE_PALETTE},
        {"palette with opacity", PNG_COLOR_TYPE_PALETTE, 8, true},
    };
    for (const Form& form : forms) {
        const std::string bytes = Encode(form);
        const Bitmap bitmap = Bitmap::FromPng(bytes);
        ASSERT_TRUE(bitmap) << form.name;
        EXPECT_EQ(bitmap.width(), WIDTH) << form.name;
        EXPECT_EQ(bitmap.height(), HEIGHT) << form.name;
        // What has no see-through pixel is kept opaque, and drawn by copying.
        EXPECT_EQ(bitmap.opaque(), !form.translucent) << form.name;
        EXPECT_EQ(Pixels(bitmap), AsCairoReadsIt(bytes)) << form.name;
    }
}

TEST(BitmapTest, WhatIsNoWholePngIsNoPicture) {
    const std::string whole = Encode({"colour and alpha", PNG_COLOR_TYPE_RGBA, 8, true});
    // The undamaged bytes must load first, or the refusals below would prove nothing.
    ASSERT_TRUE(Bitmap::FromPng(whole));
    std::string damaged = whole;
    // The signature takes 8 bytes, the header chunk 25, and the next chunk's length and type 8, so
    // pixel data starts at byte 41 and byte 44 is its fourth.
    damaged[44] ^= 0x55; // Inside the first block of pixels, whose checksum then fails.
    for (const std::string& bytes :
         {std::string(), std::string("not a picture"), whole.substr(0, 8), whole.substr(0, whole.size() / 2), damaged})
        EXPECT_FALSE(Bitmap::FromPng(bytes)) << bytes.size();
}

} // namespace

namespace {

// A bitmap reshaped within its room keeps each pixel where it is in memory and clears those it leaves out, so that a
// larger shape later finds them clear; a shape past the room, or a bitmap without one, gives none. Pixels held by a
// second bitmap or by Cairo are not the first's alone.
TEST(BitmapTest, AReshapedBitmapKeepsItsPixelsAndClearsWhatItLeavesOut) {
    const Bitmap roomy = Bitmap::WithRoom(4, 3, 6, 5);
    ASSERT_EQ(roomy.width(), 4);
    ASSERT_EQ(roomy.height(), 3);
    EXPECT_FALSE(roomy.opaque());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(roomy.Row(y)[x], 0u) << "made clear";
            // Numbers the pixels 1 to 12 by their place in the first shape, so none equals a
            // cleared pixel and each can be recognised after reshaping.
            roomy.Row(y)[x] = 0xff000000u | uint32_t(y * 4 + x + 1);
        }
    const Bitmap narrower = roomy.Reshaped(2, 3);
    ASSERT_TRUE(narrower);
    // Row 2, column 1 was numbered 2 * 4 + 1 + 1 = 10; the narrower shape must not shift it.
    EXPECT_EQ(narrower.Row(2)[1], 0xff000000u | 10u);
    const Bitmap wider = narrower.Reshaped(6, 5);
    ASSERT_TRUE(wider);
    // Only the two columns that the narrower shape kept survive. Pixel (1, 2) is still 10, while
    // (3, 0), once 4, is clear.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(wider.Row(y)[x], x < 2 && y < 3 ? 0xff000000u | uint32_t(y * 4 + x + 1) : 0u) << x << "," << y;
    // Pixel (0, 1) held 5 until this shape left out its row.
    const Bitmap shorter = wider.Reshaped(6, 1);
    EXPECT_EQ(shorter.Reshaped(3, 3).Row(1)[0], 0u) << "the rows left out were cleared";

    EXPECT_FALSE(wider.Reshaped(7, 5)) << "past the room";
    EXPECT_FALSE(Bitmap(4, 3).Reshaped(2, 2)) << "no room";

    // Each scope below adds one more holder of the pixels and drops it at its end, so the next
    // check starts from a sole owner again.
    Bitmap alone = Bitmap::WithRoom(2, 2, 2, 2);
    EXPECT_TRUE(alone.unshared());
    {
        const Bitmap copy = alone;
        EXPECT_FALSE(alone.unshared());
    }
    {
        const Bitmap over = alone.Reshaped(1, 1);
        EXPECT_FALSE(alone.unshared()) << "another bitmap over the same pixels";
    }
    {
        // A pattern keeps its own reference to the surface until destroyed, so Cairo can hold the
        // pixels with no second Bitmap about.
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(alone.surface());
        EXPECT_FALSE(alone.unshared()) << "held by Cairo";
        cairo_pattern_destroy(pattern);
    }
    EXPECT_TRUE(alone.unshared());
}

} // namespace
