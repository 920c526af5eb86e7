#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace {

/// Pango's own layout of `text`: a colour the same as the paint's makes it take the long way, and changes no pixel.
TextLayout ByPango(const std::string& text, const TextFormat& format) {
    return {RichText::Parse("<color=#ffffff>" + text + "</color>"), format};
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

const TextPaint PAINTS[] = {
    {.color = Color::White()},
    {.color = Color::White(),
     .outlineWidth = 3,
     .outlineColor = Color::Black(),
     .shadowDepth = 2,
     .pixelsPerUnit = 0.77f},
};

void ExpectAsPangoLaysItOut(const std::string& text, const TextFormat& format, bool composed) {
    const TextLayout layout = Again(text, format), pango = ByPango(text, format);
    const std::string name = text + " in " + std::to_string(int(format.font)) + " at " + std::to_string(format.size);
    EXPECT_EQ(layout.composed(), composed) << name;
    EXPECT_FALSE(pango.composed()) << name;
    EXPECT_EQ(layout.size(), pango.size()) << name;
    EXPECT_EQ(layout.lines(), pango.lines()) << name;
    for (const TextPaint& paint : PAINTS) {
        const TextLayout::Picture picture = layout.Rasterize(paint), expected = pango.Rasterize(paint);
        EXPECT_EQ(picture.rect, expected.rect) << name;
        EXPECT_TRUE(SamePixels(picture.bitmap, expected.bitmap)) << name << " at a scale of " << paint.pixelsPerUnit;
    }
}

// The amounts that count up, in every font, size and alignment: the German ones with a decimal comma, and after
// the fallback for Chinese is loaded.
TEST(ComposedTextTest, AnAmountIsComposedToPangosSizeAndPixels) {
    for (const char* warmUp : {"", "面包 15级"}) {
        TextLayout(RichText::Parse(warmUp), {});
        for (const char* text : {"7", "0", "6.621T", "1,25AB", "-3", "+40%", "2x", "1.001T", "19.89AB", "1.234.567",
                                 "88,8K", "100%", "-0,5M", "999ZZ", "4.032AD"})
            for (const TextFormat& format : FORMATS)
                ExpectAsPangoLaysItOut(text, format, true);
    }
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
