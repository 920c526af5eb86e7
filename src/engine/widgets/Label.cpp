/*
 * Lays out rich text, measures it for the layout around it, and draws it as a kept bitmap with
 * sprites for its icons. `CurrentLayout` compares the fields with those the layout was made from,
 * and on a difference rebuilds it and drops the bitmap. Methods that need the placed text go
 * through it, so fields can be assigned without a call to refresh them. `Measure` keeps results of
 * its own, because it works at the full font size and not at the fitted one.
 */
#include "engine/widgets/Label.h"

#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(Label, Graphic, text, font, fontSize, minFontSize, alignment, wrap, lineSpacing, outlineWidth, outlineColor,
         shadowDepth);

void Label::SetText(std::string value) {
    if (value == text)
        return;
    text = std::move(value);
    Layout::MarkChanged(node());
}

void Label::OnEnable() {
    Layout::MarkChanged(node());
}

void Label::OnDisable() {
    // Frees the layout and bitmap while the label is off; the empty layout makes `CurrentLayout`
    // build a new one when next asked.
    m_layout.reset();
    m_picture = {};
    Layout::MarkChanged(node());
}

TextFormat Label::Format(bool wrapped) const {
    // Only the horizontal alignment matters within the text; `TextRect` applies the vertical one
    // to the whole block.
    return {font, fontSize, lineSpacing, AlignmentFactors(alignment).x,
            wrapped ? std::optional(node().size().x) : std::nullopt};
}

const TextLayout& Label::CurrentLayout() {
    const TextFormat format = Format(wrap);
    if (!m_layout || !m_source.Is(text, format, minFontSize, node().size())) {
        m_source = {text, format, minFontSize, node().size()};
        m_layout = TextLayout::Fitted(text, m_source.format, minFontSize, m_source.box);
        m_picture = {};
        // Checked here and not in `Draw`, so that an unknown icon is reported once for each layout
        // and not in each frame.
        for (const TextLayout::Icon& icon : m_layout->icons())
            if (!Service<Assets>().FindSprite(icon.sprite))
                Log::Warning("The text of {} names the unknown sprite {}.", node().path(), icon.sprite);
    }
    return *m_layout;
}

LayoutSize Label::Measure(int axis) {
    if (text.empty())
        return {.preferred = 0};
    // The width is measured unwrapped, so it does not depend on the width the node has now. The
    // height does, so the node's width must be settled before axis 1 is measured.
    const TextFormat format = Format(wrap && axis == 1);
    std::optional<Measurement>& known = m_measurements[axis];
    // The smallest size and the box do not affect a measurement, so fixed values stand for them
    // and a change in either keeps the result.
    if (!known || !known->source.Is(text, format, 0, {})) {
        const float length = std::ceil(TextLayout::Measure(text, format)[axis]);
        known = {{text, format, 0, {}}, length};
    }
    return {.preferred = known->length};
}

Rect Label::TextRect() {
    const Vec2 size = CurrentLayout().size();
    // With factors of 0.5, a text of 120 by 40 in a node of 200 by 100 starts 40 and 30 units in.
    // A text larger than the node gives a negative offset and sticks out.
    const Vec2 corner = node().rect().min() + (node().size() - size) * AlignmentFactors(alignment);
    return Rect::FromCorners(corner, corner + size);
}

float Label::ShownFontSize() {
    const float base = CurrentLayout().fontSize();
    const RichText rich = RichText::Parse(text);
    float smallest = base;
    for (const RichText::Span& span : rich.spans) {
        // Spans of nothing but spaces show no letters and do not count. The cast is needed because
        // `isspace` is undefined for negative characters.
        const bool holdsText = std::ranges::any_of(rich.text.substr(span.begin, span.end - span.begin),
                                                   [](char c) { return !std::isspace((unsigned char)c); });
        if (holdsText && span.kind == RichText::Kind::Size)
            smallest = std::min(smallest, span.size);
        else if (holdsText && span.kind == RichText::Kind::RelativeSize)
            smallest = std::min(smallest, span.size * base);
    }
    return smallest;
}

bool Label::Overflows() {
    return !text.empty() && !CurrentLayout().Fits(node().size());
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) {
    const Vec2 point = node().WorldToLocal(screenPoint) - TextRect().min();
    return CurrentLayout().LinkAt(point);
}

Rect Label::Reach() const {
    const Vec2 overhang{fontSize, fontSize};
    return Rect::FromCorners(node().rect().min() - overhang, node().rect().max() + overhang);
}

uint64_t Label::DrawVersion() {
    const Inputs now{color, node().rect(), font,         fontSize,     minFontSize, alignment,
                     wrap,  lineSpacing,   outlineWidth, outlineColor, shadowDepth};
    const bool changed = now != m_inputs || text != m_inputText;
    if (changed) {
        m_inputs = now;
        m_inputText = text;
    }
    return Versioned(changed);
}

void Label::Draw(Painter& painter) {
    // Tested before anything asks for the layout, so a label out of view is not laid out.
    if (text.empty() || color.a <= 0 || !painter.IsInView(Reach()))
        return;

    // `TextRect` also brings `m_layout` up to date and clears an outdated picture; the lines below
    // rely on both.
    const Vec2 corner = TextRect().min();
    const auto placed = [&](const Rect& rect) { return Rect::FromCorners(rect.min() + corner, rect.max() + corner); };
    // The paint is opaque and the opacity is applied to the finished bitmap, so a fade does not
    // rasterise the text again. A new raster scale does.
    const TextPaint paint{color.WithAlpha(1), outlineWidth, outlineColor, shadowDepth, painter.rasterScale()};
    if (!m_picture.bitmap || paint != m_paint) {
        m_paint = paint;
        m_picture = m_layout->Rasterize(paint);
    }
    painter.DrawBitmap(m_picture.bitmap, placed(m_picture.rect), color.a);
    // Icons keep their own colours and take only the opacity of the label.
    for (const TextLayout::Icon& icon : m_layout->icons())
        painter.DrawSprite(Service<Assets>().FindSprite(icon.sprite), placed(icon.rect),
                           {.color = Color::White().WithAlpha(color.a)});
}
