// The faults that a picture's drawing shows: a text under an image drawn after it, a box that holds nothing, a view
// cut at the screen's edge.
#include "playtest/gallery/GalleryFaults.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Mask.h"
#include "playtest/Sight.h"

namespace {

/// A text or a frame may run so far over the screen's edge, which its outline and shadow take.
constexpr float CUT_ALLOWANCE = 4;
/// A sliced image narrower or lower than this is a bar, a pip or a border, which holds nothing.
constexpr float SMALLEST_BOX = 64;
/// An image at least this opaque hides what is drawn under it.
constexpr float OPAQUE = 0.9f;
/// A text is hidden where this much of it lies under such an image.
constexpr float HIDDEN_SHARE = 0.25f;
/// So much of it under one cover hides it whole.
constexpr float WHOLLY_HIDDEN = 0.98f;
/// An image over this much of the screen is a backdrop.
constexpr float SCREEN_SHARE = 0.6f;

/// An image that covers what is under it: one with a sprite or a plain colour, nearly opaque.
bool IsOpaqueImage(const DrawItem& item) {
    const auto* image = item.component->As<Image>();
    return image && (image->sprite || image->overrideSprite || image->solid) &&
           image->color.a * item.state.alpha >= OPAQUE;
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

} // namespace

Rect ShownTextRect(Label& label) {
    return label.node().worldTransform().Bounds(label.TextRect()).Intersection(DrawList::VisibleBounds(label.node()));
}

void ReportCoveredLabels(const std::string& name, const Node* top) {
    const std::vector<DrawItem> drawn = DrawList::Graphics();
    for (size_t index = 0; index < drawn.size(); ++index) {
        auto* label = drawn[index].component->As<Label>();
        if (!label || label->text.empty() || label->color.a <= 0 || (top && !label->node().IsWithin(*top)))
            continue;
        const Rect text = ShownTextRect(*label);
        if (text.empty())
            continue;
        for (size_t later = index + 1; later < drawn.size(); ++later) {
            const Node& cover = drawn[later].component->node();
            // What another canvas draws, such as a panel over the board, lies over the label's whole layer; within
            // a view, a canvas of its own drawn on top, such as a title ribbon, covers what it hides.
            const DrawState &under = drawn[index].state, &over = drawn[later].state;
            const bool sameLayer =
                over.sortingLayer == under.sortingLayer &&
                (over.sortingOrder == under.sortingOrder || (top && over.sortingOrder > under.sortingOrder));
            if (!IsOpaqueImage(drawn[later]) || cover.IsWithin(label->node()) || label->node().IsWithin(cover) ||
                (top && !cover.IsWithin(*top)) || !sameLayer)
                continue;
            // A backdrop over the whole screen, such as a loading panel or a sheet laid over the board, is no sibling.
            const Rect bounds = DrawList::VisibleBounds(cover), screen = Scene::Current().root().worldBounds();
            if (bounds.width * bounds.height > SCREEN_SHARE * screen.width * screen.height)
                continue;
            const Rect shared = text.Intersection(bounds);
            // A text wholly under one cover, such as a cell's button laid over the cell, is hidden and shows nothing.
            const float share = shared.empty() ? 0 : shared.width * shared.height / (text.width * text.height);
            if (share > HIDDEN_SHARE && share < WHOLLY_HIDDEN) {
                Log::Error("{}: \"{}\" is under {}", name, Sight::LineOf(*label), cover.name());
                break;
            }
        }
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
