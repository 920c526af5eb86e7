/*
 * Turns a request to touch a node into pointer input at a point that the hit test can reach. A tap
 * on a node may first drag its scroll view, and the drag runs game frames in which the node can
 * vanish, so the node is held by a Ref and checked again before the finger aims. The answer tells
 * that a tap was sent, not that the game reacted to it.
 */
#include "playtest/autoplay/Finger.h"

#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Selectable.h"
#include "playtest/Sight.h"

namespace {

/// What is this near to the middle of its scroll view gains nothing by scrolling.
constexpr float NEAR_ENOUGH = 150;
constexpr int RESTING_FRAMES = 2;

bool IsUsableAt(Vec2 point) {
    // The hit may be a child of the control, such as its label, so the control is sought among the
    // parents.
    const Node* hit = HitTest().At(point);
    const Selectable* control = hit ? hit->GetComponentInParents<Selectable>() : nullptr;
    return control && control->IsInteractable();
}

} // namespace

bool Finger::Tap(const Node* target) {
    const Ref<const Node> node = target;
    if (!node || !node->activeInHierarchy())
        return false;
    if (const auto* control = node->GetComponent<Selectable>(); control && !control->IsInteractable())
        return false;
    std::optional<Vec2> point = Sight::ReachablePoint(*node);
    if (!point && ScrollTo(*node) && node)
        point = Sight::ReachablePoint(*node);
    if (point)
        m_game.TapAt(*point);
    return point.has_value();
}

bool Finger::TapAtPivotOf(const Node* marker) {
    if (!marker || !marker->activeInHierarchy())
        return false;
    const Ref<const Node> kept = marker;
    // Under one of the bars it would reach the wrong thing.
    if (const auto* view = marker->GetComponentInParents<ScrollView>()) {
        const Node* hit = HitTest().At(marker->worldPosition());
        if (!hit || !hit->IsWithin(view->node()))
            ScrollTo(*marker);
    }
    if (!kept || !IsUsableAt(kept->worldPosition()))
        return false;
    m_game.TapAt(kept->worldPosition());
    return true;
}

void Finger::TapMiddleOfScreen() {
    m_game.TapAt(m_game.scene().root().size() / 2);
}

bool Finger::ScrollTo(const Node& node) {
    const Ref<ScrollView> view = node.GetComponentInParents<ScrollView>();
    if (!view || !view->vertical)
        return false;
    const Vec2 middle = view->node().worldBounds().center();
    const Node* grip = HitTest().At(middle);
    const float distance = middle.y - node.worldBounds().center().y;
    // A drag begun on something that covers the view would not reach the view.
    if (!grip || !grip->IsWithin(view->node()) || std::abs(distance) < NEAR_ENOUGH)
        return false;

    // The first move starts the drag. The finger rests before it lifts, so that the content is not flung.
    Input& input = Input::Current();
    // With the view's middle at y 500 and the node at 100, distance is 400: the pointer goes from
    // 500 to 575, then to 975, so the second move alone covers the 400.
    const Vec2 start = middle + Vec2{0, std::copysign(NEAR_ENOUGH / 2, distance)};
    input.PressPointer(middle);
    m_game.Step();
    input.MovePointer(start);
    m_game.Step();
    input.MovePointer(start + Vec2{0, distance});
    m_game.Step(RESTING_FRAMES);
    input.ReleasePointer(start + Vec2{0, distance});
    m_game.Step(RESTING_FRAMES);
    return true;
}
