#pragma once

#include <optional>
#include <string>

#include "engine/layout/Alignment.h"
#include "engine/layout/Layout.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Graphic.h"

/// Rich text (see `RichText` for the tags). It is laid out and rasterised only when it has changed and is in view.
class Label : public Graphic, public ILayoutSource {
public:
    /// Unlike assigning `text`, this tells the layout around the label.
    void SetText(std::string value);
    /// The text without its tags.
    std::string plainText() const { return RichText::Parse(text).text; }

    /// The id of the link at a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint);
    /// Whether the text sticks out of the rectangle even at its smallest size.
    bool Overflows();
    /// Where the text lies, in the node's own space.
    Rect TextRect();
    /// The size of the smallest letters drawn, in the node's own space: the font size after shrinking to fit, or less
    /// where a size tag makes part of the text smaller.
    float ShownFontSize();

    /// At the full font size; the height is that of the text wrapped to the node's width.
    LayoutSize Measure(int axis) override;
    void Draw(Painter& painter) override;
    uint64_t DrawVersion() override;
    /// What a label may draw: its rectangle, with letters sticking out by up to a font size.
    Rect Reach() const override;

    std::string text;
    Font font = Font::Bold;
    float fontSize = 36;
    /// The text shrinks down to this size to fit its rectangle. At `fontSize` or above it never does.
    float minFontSize = 22;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    float shadowDepth = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What a layout was made from.
    struct Source {
        std::string text;
        TextFormat format;
        float minFontSize = 0;
        Vec2 box;

        /// Compares without the copy of the text that a new source takes: a label is drawn far more often than it
        /// changes.
        bool Is(const std::string& otherText, const TextFormat& otherFormat, float otherMinFontSize,
                Vec2 otherBox) const {
            return text == otherText && format == otherFormat && minFontSize == otherMinFontSize && box == otherBox;
        }
    };
    struct Measurement {
        Source source;
        float length = 0;
    };
    /// All that `Draw` draws from but the painter and the text.
    struct Inputs {
        Color color;
        Rect rect;
        Font font = Font::Bold;
        float fontSize = 0;
        float minFontSize = 0;
        Alignment alignment = Alignment::Center;
        bool wrap = true;
        float lineSpacing = 1;
        float outlineWidth = 0;
        Color outlineColor;
        float shadowDepth = 0;

        bool operator==(const Inputs&) const = default;
    };

    TextFormat Format(bool wrapped) const;
    const TextLayout& CurrentLayout();

    // What each frame reads of a label that draws as before comes first, near the fields above.
    Inputs m_inputs;
    std::string m_inputText;
    Source m_source;
    std::optional<TextLayout> m_layout;
    std::optional<Measurement> m_measurements[2];
    TextPaint m_paint;
    TextLayout::Picture m_picture;
};
