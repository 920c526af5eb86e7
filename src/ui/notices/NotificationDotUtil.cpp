/*
 * Manages the dots of a node as children found by name, with no separate list of them. Setting
 * visibility compares the wanted state with the child that is there, creates or destroys it on a
 * difference, and then lines the dots up again.
 */
#include "ui/notices/NotificationDotUtil.h"

#include "content/assets/AssetManager.h"

namespace {

Node* CreateDot(Node& parent, const std::string& dotName) {
    Node* dot = AssetManager::instance().InstantiateAsset("gui/" + dotName);
    if (!dot) {
        Log::Error("Could not instantiate {} red dot.", dotName);
        return nullptr;
    }
    dot->SetParent(&parent);
    dot->SetName(dotName);
    dot->SetActive(true);
    dot->SetPosition({});
    return dot;
}

} // namespace

Node* NotificationDotUtil::FindDot(const Node* parent, const std::string& dotName) {
    if (parent)
        return parent->FindChild(dotName);
    Log::Warning("Cannot find dot; parent is null");
    return nullptr;
}

bool NotificationDotUtil::HasVisibleNotificationDot(const Node* parent, const std::string& dotName) {
    const Node* dot = FindDot(parent, dotName);
    return dot && dot->activeSelf();
}

Node* NotificationDotUtil::SetNotificationDotVisibility(Node* parent, bool visible, const std::string& dotName) {
    if (!parent) {
        Log::Warning("Cannot set notification dot visibility; parent is null");
        return nullptr;
    }
    Node* dot = FindDot(parent, dotName);
    // Presence decides here, not activity: a child that exists but is inactive counts as there and
    // is returned as it is.
    if (visible == (dot != nullptr))
        return dot;
    if (dot)
        dot->Destroy();
    dot = visible ? CreateDot(*parent, dotName) : nullptr;
    RefreshDotPositions(*parent);
    return dot;
}

// Inactive or absent dots take no slot: with red and green alone, red stands at x 0 and green at
// -60. The height of each dot is kept.
void NotificationDotUtil::RefreshDotPositions(Node& parent) {
    float x = 0;
    for (const char* dotName : {RED_DOT, YELLOW_DOT, GREEN_DOT})
        if (Node* dot = parent.FindChild(dotName); dot && dot->activeSelf()) {
            dot->SetPosition({x, dot->position().y});
            x -= DOT_WIDTH;
        }
}
