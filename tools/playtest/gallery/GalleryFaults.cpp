// The faults that a picture's drawing shows: a text under an image drawn after it, a box that holds nothing, a view
// cut at the screen's edge.
#include "playtest/gallery/GalleryFaults.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Selectable.h"
#include "playtest/Sight.h"
#include "ui/doobers/Doober.h"

namespace {

/// A text or a frame may run so far over the screen's edge, which its outline and shadow take.
constexpr float CUT_ALLOWANCE = 4;
/// A sliced image narrower or lower than this is a bar, a pip or a border, which holds nothing.
constexpr float SMALLEST_BOX = 64;
/// An image at least this opaque hides what is drawn under it.
constexpr float OPAQUE = 0.9f;
/// A text is hidden where this much of it lies under such images, together.
constexpr float HIDDEN_SHARE = 0.25f;
/// An image over this much of the screen is a backdrop.
constexpr float SCREEN_SHARE = 0.6f;

/// How opaque a sliced sprite's middle is, which stretches over what the box holds: a veil's is faint.
float MiddleOpacity(const Sprite& sprite) {
    static std::map<const SpriteAsset*, float> known;
    if (sprite->slice == Insets{})
        return 1;
    const auto [at, added] = known.try_emplace(sprite.get(), 1.0f);
    if (added) {
        const Bitmap pixels = Bitmap::FromPng(sprite->ReadPng().value_or(""));
        if (pixels)
            at->second = pixels.At(pixels.width() / 2, pixels.height() / 2).a;
    }
    return at->second;
}

/// An image that covers what is under it: one with a sprite or a plain colour, nearly opaque.
bool IsOpaqueImage(const DrawItem& item) {
    const auto* image = item.component->As<Image>();
    const Sprite shown = image ? (image->overrideSprite ? image->overrideSprite : image->sprite) : nullptr;
    return image && (shown || image->solid) &&
           image->color.a * item.state.alpha * (shown ? MiddleOpacity(shown) : 1) >= OPAQUE;
}

/// Whether a graphic puts anything on the screen: an image without a sprite or a label without a text does not.
bool ShowsSomething(const Component& graphic) {
    if (const auto* label = graphic.As<Label>())
        return !label->text.empty() && label->color.a > 0;
    if (const auto* image = graphic.As<Image>())
        return (image->sprite || image->overrideSprite || image->solid) && image->color.a > 0;
    return true;
}

/// A panel, a frame or a button's face: an image of a nine-sliced sprite, which is drawn to hold something.
bool IsBox(const Component& graphic) {
    const auto* image = graphic.As<Image>();
    const Sprite shown = image ? (image->overrideSprite ? image->overrideSprite : image->sprite) : nullptr;
    return shown && shown->slice != Insets{} && image->color.a > 0 && image->fillAmount >= 1;
}

/// The share of an area that parts of it cover, counting what several of them cover once: the area is cut into strips
/// at the parts' sides, and in each strip the parts that span it are merged from the bottom up.
float CoveredShare(const Rect& area, const std::vector<Rect>& parts) {
    std::vector<float> sides = {area.x, area.max().x};
    for (const Rect& part : parts)
        sides.insert(sides.end(), {part.x, part.max().x});
    std::ranges::sort(sides);
    float covered = 0;
    for (size_t strip = 0; strip + 1 < sides.size(); ++strip) {
        const float left = sides[strip], right = sides[strip + 1];
        std::vector<std::pair<float, float>> spans;
        for (const Rect& part : parts)
            if (part.x <= left && part.max().x >= right && right > left)
                spans.emplace_back(part.y, part.max().y);
        std::ranges::sort(spans);
        float reached = -std::numeric_limits<float>::infinity(), height = 0;
        for (const auto& [low, high] : spans) {
            height += std::max(0.0f, high - std::max(low, reached));
            reached = std::max(reached, high);
        }
        covered += height * (right - left);
    }
    return covered / (area.width * area.height);
}

/// A control laid over the whole of the label's cell, such as a cell's button to collect what it shows, stands for
/// what it hides there: the cover is the control's face or a part of it.
bool IsOwnControl(const Node& cover, const Node& label) {
    const auto* control = cover.GetComponentInParents<Selectable>();
    const Node* cell = control ? control->node().parent() : nullptr;
    if (!cell || !label.IsWithin(*cell) || label.IsWithin(control->node()))
        return false;
    const Rect whole = cell->worldBounds();
    return control->node().worldBounds().Intersection(whole) == whole;
}

/// Whether an image drawn after a label can hide it: an opaque image of the same view, outside the label and not its
/// background or its own control, on the label's layer. A reward flying to its counter crosses what lies in its way
/// for a moment, and hides none of it.
bool CanHide(const DrawItem& under, const DrawItem& over, const Node* top) {
    const Node &label = under.component->node(), &cover = over.component->node();
    if (cover.GetComponentInParents<Doober>())
        return false;
    // What another canvas draws, such as a panel over the board, lies over the label's whole layer; within a view, a
    // canvas of its own drawn on top, such as a title ribbon, covers what it hides.
    const bool sameLayer = over.state.sortingLayer == under.state.sortingLayer &&
                           (over.state.sortingOrder == under.state.sortingOrder ||
                            (top && over.state.sortingOrder > under.state.sortingOrder));
    return IsOpaqueImage(over) && !cover.IsWithin(label) && !label.IsWithin(cover) && (!top || cover.IsWithin(*top)) &&
           sameLayer && !IsOwnControl(cover, label);
}

} // namespace

Rect ShownTextRect(Label& label) {
    return label.node().worldTransform().Bounds(label.TextRect()).Intersection(DrawList::VisibleBounds(label.node()));
}

void ReportCoveredLabels(const std::string& name, const Node* top) {
    const std::vector<DrawItem> drawn = DrawList::Graphics();
    const Rect screen = Scene::Current().root().worldBounds();
    for (size_t index = 0; index < drawn.size(); ++index) {
        auto* label = drawn[index].component->As<Label>();
        if (!label || label->text.empty() || label->color.a <= 0 || (top && !label->node().IsWithin(*top)))
            continue;
        const Rect text = ShownTextRect(*label);
        if (text.empty())
            continue;
        std::vector<Rect> parts;
        std::string covers;
        for (size_t later = index + 1; later < drawn.size(); ++later) {
            if (!CanHide(drawn[index], drawn[later], top))
                continue;
            const Node& cover = drawn[later].component->node();
            // A backdrop over the whole screen, such as a loading panel or a sheet laid over the board, is no sibling.
            const Rect bounds = DrawList::VisibleBounds(cover);
            if (bounds.width * bounds.height > SCREEN_SHARE * screen.width * screen.height)
                continue;
            const Rect shared = text.Intersection(bounds);
            if (shared.empty())
                continue;
            parts.push_back(shared);
            covers += (covers.empty() ? "" : ", ") + cover.name();
        }
        if (!parts.empty() && CoveredShare(text, parts) > HIDDEN_SHARE)
            Log::Error("{}: \"{}\" is under {}", name, Sight::LineOf(*label), covers);
    }
}

void ReportBareBoxes(const std::string& name, const Node* top) {
    const std::vector<DrawItem> drawn = DrawList::Graphics();
    std::vector<Rect> bounds;
    bounds.reserve(drawn.size());
    for (const DrawItem& item : drawn)
        bounds.push_back(DrawList::VisibleBounds(item.component->node()));
    for (size_t box = 0; box < drawn.size(); ++box) {
        const Node& node = drawn[box].component->node();
        if (!IsBox(*drawn[box].component) || (top && !node.IsWithin(*top)) || bounds[box].width < SMALLEST_BOX ||
            bounds[box].height < SMALLEST_BOX)
            continue;
        bool holds = false;
        for (size_t inner = box + 1; inner < drawn.size() && !holds; ++inner)
            holds = !bounds[inner].empty() && bounds[box].Contains(bounds[inner].center()) &&
                    ShowsSomething(*drawn[inner].component);
        if (holds)
            continue;
        // From the view's own node, which the path of its canvas would drown.
        const std::string path = node.path();
        const size_t view = top && top->parent() ? top->parent()->path().size() + 1 : 0;
        Log::Error("{}: bare box {}", name, path.substr(std::min(view, path.size())));
    }
}

void ReportCutViews(const std::string& name, const Node* top) {
    if (!top)
        return;
    const Rect screen = Scene::Current().root().rect();
    for (const DrawItem& item : DrawList::Graphics()) {
        Component& graphic = *item.component;
        const Node& node = graphic.node();
        auto* label = graphic.As<Label>();
        if (!node.IsWithin(*top) || !(IsBox(graphic) || (label && ShowsSomething(*label))) ||
            node.GetComponentInParents<Mask>())
            continue;
        const Rect drawn = label ? node.worldTransform().Bounds(label->TextRect()) : node.worldBounds();
        // A bar across the whole screen, as a shelf or a beam along an edge, runs past the edges by design.
        const Vec2 lost = drawn.size() - drawn.Intersection(screen).size();
        const bool across = (drawn.x < screen.x && drawn.max().x > screen.max().x) ||
                            (drawn.y < screen.y && drawn.max().y > screen.max().y);
        if (drawn.Overlaps(screen) && !across && std::max(lost.x, lost.y) > CUT_ALLOWANCE)
            Log::Error("{}: {} is cut at the screen's edge", name,
                       label ? "\"" + Sight::LineOf(*label) + "\"" : node.name());
    }
}
