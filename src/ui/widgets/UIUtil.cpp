/*
 * Helpers that find the main camera and place nodes relative to one another. Both scroll functions
 * rest on one measurement, the way from a child to the content's pivot in the scroll view's own
 * space. One sets the content's position directly from it, the other turns it into a normalized
 * scroll position.
 */
#include "ui/widgets/UIUtil.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/ScrollView.h"

namespace {

// A child 300 below the content's pivot gives y = 300, which is how far up the content must go to
// bring the child to that height. Pending layout changes would make the positions stale, hence the
// optional flush.
Vec2 FromChildToContent(const ScrollView& scrollView, const Node& child, bool forceCanvasUpdate) {
    if (forceCanvasUpdate)
        Layout::Flush();
    const Node& space = scrollView.node();
    return space.WorldToLocal(scrollView.content->worldPosition()) - space.WorldToLocal(child.worldPosition());
}

} // namespace

Camera* UIUtil::GetMainCamera() {
    if (const Node* holder = Scene::Current().root().FindDescendant(MAIN_CAMERA_TAG))
        return holder->GetComponent<Camera>();
    Log::Warning("Cannot get main camera; cannot find game object with tag \"{}\".", MAIN_CAMERA_TAG);
    return nullptr;
}

void UIUtil::ClampToParentX(const Node* parent, Node* child) {
    if (!parent || !child)
        return;
    // With the parent's rect from -100 to 100 and the child's from -20 to 20, x may lie between
    // -80 and 80. This takes the child's position as counted from the parent's pivot.
    const float most = parent->rect().max().x - child->rect().max().x;
    const float least = parent->rect().x - child->rect().x;
    const auto [x, y] = child->position();
    child->SetPosition({x > most ? most : std::max(x, least), y});
}

Vec2 UIUtil::GetPositionRelative(const Node& from, const Node& to) {
    return to.position() + to.WorldToLocal(from.worldPosition());
}

void UIUtil::ScrollToChild(ScrollView* scrollView, const Node* child, bool forceCanvasUpdate) {
    if (!scrollView)
        return Log::Warning("Cannot scroll to child; scroll rect is null.");
    if (!scrollView->content)
        return Log::Warning("Cannot scroll to child; scroll rect content is null.");
    if (!child)
        return Log::Warning("Cannot scroll to child; child rect transform is null.");
    if (!scrollView->horizontal && !scrollView->vertical)
        return Log::Warning("Cannot scroll to child; Horizontal or Vertical must be selected on scroll rect.");

    // A direction that the view does not scroll in keeps its present coordinate.
    const Vec2 wanted = FromChildToContent(*scrollView, *child, forceCanvasUpdate);
    const Vec2 present = scrollView->content->position();
    scrollView->content->SetPosition(
        {(scrollView->horizontal ? wanted : present).x, (scrollView->vertical ? wanted : present).y});
}

void UIUtil::SnapToChildVertical(ScrollView* scrollView, const Node* child, bool forceCanvasUpdate, bool centerChild) {
    if (!scrollView || !scrollView->content || !child || !scrollView->vertical)
        return;
    const float depth = FromChildToContent(*scrollView, *child, forceCanvasUpdate).y;
    const float viewHeight = scrollView->content->parent()->size().y;
    const float travel = scrollView->content->size().y - viewHeight;
    // Normalized 1 is the top and 0 the bottom. A content 1000 high in a view of 400 has 600 to
    // travel: a child at depth 300 gives 300 / 600 = 0.5 at the top edge, or 500 / 600 = 0.83 when
    // centred. Depth counts from the content's pivot, so these sums need that pivot on the
    // content's top edge.
    const float fromBottom = travel - depth + (centerChild ? viewHeight / 2 : 0);
    // A child that shows with the content at its top leaves it there: centring it would only cut what stands above.
    const Node& space = scrollView->node();
    const float bottom = space.WorldToLocal(scrollView->content->worldPosition()).y -
                         space.WorldToLocal(child->LocalToWorld({0, child->rect().y})).y;
    // With content exactly as high as the view there is nothing to scroll, and the division would
    // be by 0.
    if (travel != 0)
        scrollView->SetVerticalNormalizedPosition(
            centerChild && bottom <= viewHeight ? 1.f : std::clamp(fromBottom / travel, 0.f, 1.f));
}
