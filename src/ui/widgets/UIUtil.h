#pragma once

#include "engine/scene/Node.h"

class Camera;
class ScrollView;

namespace UIUtil {

/// The name of the main camera's node.
inline constexpr std::string_view MAIN_CAMERA_TAG = "MainCamera";

Camera* GetMainCamera();
/// Moves the child sideways until it lies inside the parent.
void ClampToParentX(const Node* parent, Node* child);
/// Where `from` lies in the space of `to`, plus the anchored position of `to`.
Vec2 GetPositionRelative(const Node& from, const Node& to);

/// Moves the content until the child lies where the content's pivot rests.
void ScrollToChild(ScrollView* scrollView, const Node* child, bool forceCanvasUpdate);
/// Brings the child's pivot to the viewport's top edge or to its middle, as far as the content's ends allow. A child
/// to be centred that shows whole with the content at its top leaves the content there.
void SnapToChildVertical(ScrollView* scrollView, const Node* child, bool forceCanvasUpdate, bool centerChild);

} // namespace UIUtil
