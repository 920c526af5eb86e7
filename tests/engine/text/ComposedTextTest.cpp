#include "engine/text/GlyphPictures.h"
#include "engine/text/TextLayout.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

/// Pango's own layout of `text`: a colour the same as the paint's makes it take the long way, and changes no pixel.
TextLayout ByPango(const std::string& text, const TextFormat& format, Color color = Color::White()) {
    const auto channel = [](float value) { return int(std::lround(value * 255)); };
    const std::string tag =
        fmt::format("<color=#{:02x}{:02x}{:02x}>", channel(color.r), channel(color.g), channel(color.b));
    return {RichText::Parse(tag + text + "</color>"), format};
}

/// The layout of a text whose pairs of neighbours have been seen once.
TextLayout Again(const std::string& text, const TextFormat& format) {
    TextLayout(RichText::Parse(text), format);
    return {RichText::Parse(text), format};
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (!std::ranges::equal(a.Row(y), b.Row(y)))
            return false;
    return true;
}

const TextFormat FORMATS[] = {
    {.font = Font::Bold, .size = 30},
    {.font = Font::Body, .size = 17, .alignment = 0},
    {.font = Font::Title, .size = 44, .lineSpacing = 1.3f},
    {.font = Font::Bold, .size = 36, .wrapWidth = 301.3f},
    {.font = Font::Body, .size = 36, .alignment = 0, .wrapWidth = 250},
    {.font = Font::Bold, .size = 25, .alignment = 1, .wrapWidth = 180.6f},
};

/// Plain, and as the board's amounts are drawn: grey or white, outlined and shadowed, or shadowed alone, at scales
/// whole, halved and not a simple fraction, so that glyphs land on every part of a pixel.
const TextPaint PAINTS[] = {
    {.color = Color::White()},
    {.color = Color::White(),
     .outlineWidth = 3,
     .outlineColor = Color::Black(),
     .shadowDepth = 2,
     .pixelsPerUnit = 0.77f},
    {.color = {184 / 255.f, 184 / 255.f, 184 / 255.f, 1},
     .outlineWidth = 3,
     .outlineColor = Color::Black(),
     .shadowDepth = 2,
     .pixelsPerUnit = 0.5f},
    {.color = {1, 0.8f, 0.2f, 1}, .outlineWidth = 2, .outlineColor = {0.2f, 0.1f, 0, 0.6f}, .pixelsPerUnit = 1.1852f},
    {.color = Color::White(), .shadowDepth = 3, .pixelsPerUnit = 1},
};

void ExpectAsPangoLaysItOut(const std::string& text, const TextFormat& format, bool composed) {
    const TextLayout layout = Again(text, format);
    const std::string name = text + " in " + std::to_string(int(format.font)) + " at " + std::to_string(format.size);
    EXPECT_EQ(layout.composed(), composed) << name;
    for (const TextPaint& paint : PAINTS) {
        const TextLayout pango = ByPango(text, format, paint.color);
        EXPECT_FALSE(pango.composed()) << name;
        EXPECT_EQ(layout.size(), pango.size()) << name;
        EXPECT_EQ(layout.lines(), pango.lines()) << name;
        const TextLayout::Picture picture = layout.Rasterize(paint), expected = pango.Rasterize(paint);
        EXPECT_EQ(picture.rect, expected.rect) << name;
        EXPECT_TRUE(SamePixels(picture.bitmap, expected.bitmap)) << name << " at a scale of " << paint.pixelsPerUnit;
    }
}

// The amounts that count up, in every font, size and alignment: the German ones with a decimal comma, and after
// the fallback for Chinese is loaded. Their pictures are drawn from those of their glyphs, which are drawn alone once
// and kept, where no two glyphs' pixels meet; the first of each look is drawn by Pango as well, and none differs.
TEST(ComposedTextTest, AnAmountIsComposedToPangosSizeAndPixels) {
    LogCapture log;
    const GlyphPictures::Counts before = GlyphPictures::counts();
    for (const char* warmUp : {"", "面包 15级"}) {
        TextLayout(RichText::Parse(warmUp), {});
        for (const char* text : {"7", "0", "6.621T", "1,25AB", "-3", "+40%", "2x", "1.001T", "19.89AB", "1.234.567",
                                 "88,8K", "100%", "-0,5M", "999ZZ", "4.032AD"})
            for (const TextFormat& format : FORMATS)
                ExpectAsPangoLaysItOut(text, format, true);
    }
    EXPECT_EQ(log.TakeWarnings(), std::vector<std::string>{});
    const GlyphPictures::Counts after = GlyphPictures::counts();
    EXPECT_GT(after.composed - before.composed, (after.drawnAlone - before.drawnAlone) / 4);
}

// The board's counting amount, drawn again at each new value: after the first values no glyph is drawn anew, only
// the pixels are laid from the glyphs' pictures, and each picture is Pango's. (A pair of neighbours that another
// text's layout found placed together leaves the values that hold it to Pango.)
TEST(ComposedTextTest, ACountingAmountIsDrawnFromItsGlyphsPicturesKept) {
    const TextFormat format{.font = Font::Bold, .size = 30};
    const TextPaint& paint = PAINTS[2];
    std::vector<std::string> values;
    for (int value = 6621; value < 8300; value += 61)
        values.push_back(fmt::format("{}.{:03}T", value / 1000, value % 1000));
    for (const std::string& value : values)
        Again(value, format).Rasterize(paint);
    const GlyphPictures::Counts before = GlyphPictures::counts();
    size_t composed = 0;
    for (const std::string& value : values) {
        const TextLayout layout = Again(value, format);
        composed += layout.composed();
        const TextLayout::Picture picture = layout.Rasterize(paint);
        const TextLayout::Picture expected = ByPango(value, format, paint.color).Rasterize(paint);
        EXPECT_EQ(picture.rect, expected.rect) << value;
        EXPECT_TRUE(SamePixels(picture.bitmap, expected.bitmap)) << value;
    }
    const GlyphPictures::Counts after = GlyphPictures::counts();
    EXPECT_GT(composed, 0u);
    EXPECT_EQ(after.drawnAlone, before.drawnAlone);
    EXPECT_EQ(after.composed - before.composed, composed);
}

// A kerned pair of letters, a space, a text too wide for its line, a tag and characters of the fallback font.
TEST(ComposedTextTest, WhatCannotBeComposedIsLaidOutByPango) {
    const std::pair<const char*, TextFormat> cases[] = {
        {"1.5AT", {.font = Font::Bold, .size = 36}},   {"3AV", {.font = Font::Body, .size = 30}},
        {"57m 49s", {.font = Font::Bold, .size = 30}}, {"123456789", {.font = Font::Bold, .size = 36, .wrapWidth = 60}},
        {"15级", {.font = Font::Bold, .size = 30}},    {"1万", {.font = Font::Title, .size = 30}},
        {"Level", {.font = Font::Bold, .size = 30}},
    };
    for (const auto& [text, format] : cases)
        ExpectAsPangoLaysItOut(text, format, false);
    EXPECT_FALSE(Again("<b>12</b>", {}).composed());
    EXPECT_FALSE(Again("", {}).composed());
}

} // namespace
