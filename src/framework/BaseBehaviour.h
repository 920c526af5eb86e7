#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

class Button;
class Image;
class Label;
class ScrollView;
class Selectable;

/// Base of the game's views and board components.
class BaseBehaviour : public Component {
public:
    /// The class name and "_", from which a view builds its localization keys.
    virtual std::string GetLocalizationPrefix() const { return className() + "_"; }
    /// Shows or hides this component's own node.
    virtual void SetActive(bool active) { node().SetActive(active); }

    // Setters for parts that a template may have left out. A missing part is a warning, unless that is suppressed.

    static void SetText(Label* label, std::string text, bool suppressDebugLog = false);
    static void SetColor(Label* label, Color color, bool suppressDebugLog = false);
    static void SetColor(Image* image, Color color, bool suppressDebugLog = false);
    static void SetSprite(Image* image, Sprite sprite, bool suppressDebugLog = false);
    static void SetActive(Component* component, bool active, bool suppressDebugLog = false);
    static void SetActive(Node* node, bool active, bool suppressDebugLog = false);
    static void SetComponentEnabled(Component* component, bool enabled, bool suppressDebugLog = false);
    using Component::SetEnabled;
    static void SetEnabled(Component* component, bool enabled, bool suppressDebugLog = false);
    static void SetInteractable(Selectable* selectable, bool interactable, bool suppressDebugLog = false);
    /// Every control on the node and below it, inactive ones included. A missing node is no warning.
    static void SetInteractable(Node* node, bool interactable);
    static void SetVertical(ScrollView* scrollView, bool scrollable, bool suppressDebugLog = false);
    static void SetScrollSensitivity(ScrollView* scrollView, float sensitivity, bool suppressDebugLog = false);
};
