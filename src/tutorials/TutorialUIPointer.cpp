/*
 * Places and animates a hand that points at its parent node. Once KeepInSight has been called,
 * PlaceInSight runs on enabling, on a change of parent and on each update: KeepWithin goes through
 * the candidate placements, GetHoverBounds measures what one would cover, and Place applies the
 * first that fits. OnCreate has to come before the first update, since hovering and mirroring both
 * start from the height and scale it stores.
 */
#include "tutorials/TutorialUIPointer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "content/assets/PrefabManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "tutorials/BoardViews.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/BaseDialog.h"

DESCRIBE(TutorialUIPointer, BaseBehaviour, canvas, canvasGroup, image, hoverHeight, hoverSpeedMultiplier, OnClick);

namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
    // Edges that coincide still count as enclosed.
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

/// A node without a size, such as a template's mark on a button's edge, points at what holds it.
const Node& GetPointed(const Node& parent) {
    const Node* pointed = &parent;
    // Ends at the root even when that is empty too, so there is always a node to return.
    while (pointed->worldBounds().empty() && pointed->parent())
        pointed = pointed->parent();
    return *pointed;
}

/// Where a node's pivot stands in its parent when its anchored position is naught.
Vec2 GetAnchor(const Node& node) {
    // A local position of (5, 30) with an anchored position of (0, 20) gives an anchor of (5, 10).
    return node.localPosition() - node.position();
}

} // namespace

TutorialUIPointer* TutorialUIPointer::AddTo(Node& parent) {
    Node* hand = PrefabManager::instance().AddChildPrefab(&parent, TutorialManager::POINTER_TOP_DOWN_PREFAB_NAME);
    return hand ? hand->GetComponent<TutorialUIPointer>() : nullptr;
}

void TutorialUIPointer::OnCreate() {
    // Read once from the template, because OnUpdate later overwrites the position and Place the
    // scale.
    m_restingHeight = image->position().y;
    m_imageScale = image->scale();
}

void TutorialUIPointer::KeepInSight() {
    m_keepInSight = true;
    PlaceInSight();
}

void TutorialUIPointer::PlaceInSight() {
    const Node* parent = node().parent();
    if (!m_keepInSight || !parent)
        return;
    // What a dialog has to be read stands above and below its buttons; the board's buildings stand side by side.
    KeepWithin(BoardViews::GetSight(*parent), node().GetComponentInParents<BaseDialog>() != nullptr);
}

void TutorialUIPointer::KeepWithin(const Rect& sight, bool besideFirst) {
    const Node& parent = *node().parent();
    const Node& target = GetPointed(parent);
    // In the parent's space the template's hand stands above its pivot, so far below the top of what it points at.
    const Rect pointed = (parent.worldTransform().Inverse() * target.worldTransform()).Bounds(target.rect());
    const Vec2 anchor = GetAnchor(node());
    // Example: a target from (-50, -20) to (50, 20) and an anchor of (0, 10) give an inset of 10.
    // The other sides keep that inset: below lands at (0, -10), left at (-40, 0) and right at (40,
    // 0). The anchor is subtracted from each, as a placement holds an anchored position.
    const float inset = pointed.max().y - anchor.y;
    const Vec2 middle = pointed.center();
    const Placement above{{0, 0}, 0}, below{(middle - anchor) * 2, 180};
    const Placement left{Vec2{pointed.x + inset, middle.y} - anchor, 90};
    const Placement right{Vec2{pointed.max().x - inset, middle.y} - anchor, -90};
    const std::array<Placement, 4> sides =
        besideFirst ? std::array{above, left, right, below} : std::array{above, below, left, right};
    // The margin is added on both sides, so a sight from 0 to 100 accepts a picture from -3 to
    // 103.
    const Rect room{sight.x - CLEAR_MARGIN, sight.y - CLEAR_MARGIN, sight.width + 2 * CLEAR_MARGIN,
                    sight.height + 2 * CLEAR_MARGIN};
    // The order is the preference: each side is tried plain, then mirrored, before the next side
    // gets its turn.
    for (const Placement& side : sides)
        for (const bool mirrored : {false, true})
            if (Placement placement{side.position, side.rotation, mirrored}; Encloses(room, GetHoverBounds(placement)))
                return Place(placement);
    Place(above);
}

// Builds the transforms that the placement would give instead of reading the hand's present ones,
// so that KeepWithin can test candidates without moving anything.
Rect TutorialUIPointer::GetHoverBounds(const Placement& placement) const {
    const Affine hand = node().parent()->worldTransform() *
                        Affine::From(GetAnchor(node()) + placement.position, placement.rotation, node().scale());
    constexpr float FAR = std::numeric_limits<float>::max();
    Vec2 low{FAR, FAR};
    Vec2 high{-FAR, -FAR};
    // The sine in OnUpdate stays between -1 and 1, so the two ends of the swing bound all the
    // positions between them.
    for (const float swing : {-hoverHeight, hoverHeight}) {
        const Vec2 tip = GetAnchor(*image) + Vec2{0, m_restingHeight + swing};
        const Affine picture = hand * Affine::From(tip, image->rotation(), GetImageScale(placement.mirrored));
        // Only the direct children of the image are measured, not the image's own rectangle.
        for (const Node* part : image->children()) {
            const Rect drawn = (picture * part->localTransform()).Bounds(part->rect());
            low = {std::min(low.x, drawn.x), std::min(low.y, drawn.y)};
            high = {std::max(high.x, drawn.max().x), std::max(high.y, drawn.max().y)};
        }
    }
    return Rect::FromCorners(low, high);
}

// Runs each frame through PlaceInSight, so a value that already matches is not set again.
void TutorialUIPointer::Place(const Placement& placement) {
    if (node().position() != placement.position)
        node().SetPosition(placement.position);
    if (node().rotation() != placement.rotation)
        node().SetRotation(placement.rotation);
    if (const Vec2 scale = GetImageScale(placement.mirrored); image->scale() != scale)
        image->SetScale(scale);
}

void TutorialUIPointer::OnUpdate() {
    // With a resting height of 10 and a hover height of 4, the picture moves between 6 and 14.
    const auto swing = static_cast<float>(std::sin(Time::time() * hoverSpeedMultiplier));
    image->SetPosition({0, m_restingHeight + swing * hoverHeight});
    // Targets move, as the board scrolls and dialogs open: each frame, for a narrator's speech stops the game's clock.
    PlaceInSight();
}

void TutorialUIPointer::SetPointingUp(bool pointingUp) {
    if (m_rotating || pointingUp == m_pointingUp)
        return;
    m_pointingUp = pointingUp;
    m_rotating = true;
    // Turning up goes from 0 to -180 and turning down from -180 to -360, which looks the same as
    // 0. The hand therefore turns in the same direction both times.
    const float from = pointingUp ? 0 : -180;
    Tween::Value(*this, from, from - 180, TWEEN_ROTATE_TIME, [this](float degrees) {
        image->SetRotation(degrees);
    }).OnComplete([this] { m_rotating = false; });
}

void TutorialUIPointer::SetCanvasSorting(const std::string& layerName) {
    if (!layerName.empty())
        canvas->sortingLayer = layerName;
}

const std::string& TutorialUIPointer::GetCanvasSortingString() const {
    return canvas->sortingLayer;
}

void TutorialUIPointer::SetOnClick(Action onClick) {
    if (!onClick)
        return;
    m_onClick = std::move(onClick);
    // Until this is set, taps go through the hand. An empty handler returns above and leaves both
    // the old handler and this flag as they were.
    canvasGroup->blocksRaycasts = true;
}

void TutorialUIPointer::OnClick() {
    // Works on a copy, so that a handler which sets another one does not replace the action while
    // it runs.
    if (const Action onClick = m_onClick)
        onClick();
}
