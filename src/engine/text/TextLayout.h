#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

#include <optional>

struct _PangoLayout;
class GlyphRun;

/// What decides where the glyphs of a text go.
struct TextFormat {
    Font font = Font::Bold;
    float size = 36;
    float lineSpacing = 1;
    float alignment = 0.5f; ///< Of the lines among each other: 0 left, 0.5 centred, 1 right.
    /// Lines break between words only, so a long word may stick out; never between a number and the character of its
    /// unit, before a closing mark, inside an unbroken word, after a paragraph's first ideograph alone, or before its
    /// last number or last character alone.
    std::optional<float> wrapWidth{};

    bool operator==(const TextFormat&) const = default;
};

/// What decides their pixels.
struct TextPaint {
    Color color{};
    float outlineWidth = 0;
    Color outlineColor{};
    float shadowDepth = 0; ///< How far the outline's shape is repeated below the text.
    float pixelsPerUnit = 1;

    bool operator==(const TextPaint&) const = default;
};

/// A rich text broken into lines. Measures are canvas units, from the bottom left corner of the text, y up.
class TextLayout {
public:
    struct Icon {
        std::string sprite;
        Rect rect;
    };

    struct Picture {
        Bitmap bitmap;
        Rect rect; ///< Larger than the text by its outline and overhangs.
    };

    TextLayout(RichText text, const TextFormat& format);

    /// The size of `TextLayout(RichText::Parse(markup), format)`. The sizes of the texts measured lately are kept: an
    /// amount that rises and falls on the board shows the same few texts again and again. So are the last few layouts
    /// made to measure, for `Fitted` to take: a label is measured in the format in which it is then drawn.
    static Vec2 Measure(const std::string& markup, const TextFormat& format);
    /// Lays out at the largest size from `format.size` down to `minSize` at which the text fits `box`.
    static TextLayout Fitted(const RichText& text, TextFormat format, float minSize, Vec2 box);
    /// The same for a markup, taking the layout that `Measure` made of it in this format, if it is kept.
    static TextLayout Fitted(const std::string& markup, TextFormat format, float minSize, Vec2 box);
    /// The number of texts laid out so far.
    static size_t madeCount();
    /// Words that no line breaks inside, for a script that writes its words without spaces between them ("工人",
    /// "卡牌"), where a line may otherwise break between any two characters. Found only in texts of that script.
    static void SetUnbrokenWords(std::vector<std::string> words);
    /// Changes with the fallback font and the unbroken words, after which a text may be laid out differently.
    static unsigned rulesVersion();

    Vec2 size() const { return {m_extents.width, m_extents.height}; }
    float fontSize() const { return m_fontSize; }
    bool Fits(Vec2 box) const;
    /// Whether the glyphs were composed from those shaped alone, rather than laid out by Pango.
    bool composed() const { return m_run != nullptr; }
    /// The text of each line as it is broken.
    std::vector<std::string> lines() const;

    /// Inline icons are no part of the picture: the caller draws them in these places.
    const std::vector<Icon>& icons() const { return m_icons; }
    std::optional<std::string> LinkAt(Vec2 point) const;
    Picture Rasterize(const TextPaint& paint) const;

private:
    /// `best` laid out at `format.size`, or at the largest size down to `minSize` at which the text fits `box`.
    static TextLayout Shrunk(TextLayout best, TextFormat format, float minSize, Vec2 box);
    void PlaceIcons();

    RichText m_text;
    float m_fontSize;
    /// Pango's layout, or the glyphs composed in its place.
    std::shared_ptr<_PangoLayout> m_layout;
    std::shared_ptr<const GlyphRun> m_run;
    Rect m_extents; ///< In Pango's space, where y points down.
    std::vector<Icon> m_icons;
};
