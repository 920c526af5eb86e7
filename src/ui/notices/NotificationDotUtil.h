#pragma once

#include <string>

class Node;

/// The dots on a button's corner: direct children named after their templates, at most one of each.
namespace NotificationDotUtil {

inline constexpr float DOT_WIDTH = 60;
inline constexpr const char* RED_DOT = "RedDot";
inline constexpr const char* YELLOW_DOT = "YellowDot";
inline constexpr const char* GREEN_DOT = "GreenDot";

Node* FindDot(const Node* parent, const std::string& dotName = RED_DOT);
bool HasVisibleNotificationDot(const Node* parent, const std::string& dotName = RED_DOT);
/// Adds or removes the dot. Answers it when it is there afterwards.
Node* SetNotificationDotVisibility(Node* parent, bool visible, const std::string& dotName = RED_DOT);
/// Lines the dots up leftwards: red, yellow, green.
void RefreshDotPositions(Node& parent);

} // namespace NotificationDotUtil
