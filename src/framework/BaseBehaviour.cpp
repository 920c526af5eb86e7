/*
 * Lets views set properties on parts that may be missing, without a check at each call. The
 * setters pass their target through Present, which tests it and logs the setter's warning, and
 * touch it only if that succeeds. The exception is the SetInteractable overload for a node, which
 * does its own null test and stays silent. A missing part therefore never stops the caller; the
 * call simply has no effect.
 */
#include "framework/BaseBehaviour.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Selectable.h"

DESCRIBE(BaseBehaviour, Component);

namespace {

constexpr const char* NO_SELECTABLE = "Cannot set active; selectable is null.";
constexpr const char* NO_COMPONENT = "Cannot set active; Component is null.";

// A part counts as missing when the pointer is null or when the object it points to is no longer
// alive. The null test comes first because alive() is called on the part itself. suppressDebugLog
// silences the warning but does not change the result.
bool Present(const Tracked* part, bool suppressDebugLog, const char* warning) {
    const bool present = part && part->alive();
    if (!present && !suppressDebugLog)
        Log::Warning(warning);
    return present;
}

} // namespace

void BaseBehaviour::SetText(Label* label, std::string text, bool suppressDebugLog) {
    if (Present(label, suppressDebugLog, "Cannot set text; label is null."))
        label->SetText(std::move(text));
}

void BaseBehaviour::SetColor(Label* label, Color color, bool suppressDebugLog) {
    if (Present(label, suppressDebugLog, "Cannot set color; label is null."))
        label->color = color;
}

void BaseBehaviour::SetColor(Image* image, Color color, bool suppressDebugLog) {
    if (Present(image, suppressDebugLog, "Cannot set color; image is null."))
        image->color = color;
}

void BaseBehaviour::SetSprite(Image* image, Sprite sprite, bool suppressDebugLog) {
    if (Present(image, suppressDebugLog, "Cannot set sprite; image is null."))
        image->sprite = std::move(sprite);
}

// Acts on the component's whole node, so whatever else sits on that node is switched with it. Use
// SetComponentEnabled to switch the component alone.
void BaseBehaviour::SetActive(Component* component, bool active, bool suppressDebugLog) {
    if (Present(component, suppressDebugLog, NO_COMPONENT))
        component->node().SetActive(active);
}

void BaseBehaviour::SetActive(Node* node, bool active, bool suppressDebugLog) {
    if (Present(node, suppressDebugLog, NO_COMPONENT))
        node->SetActive(active);
}

void BaseBehaviour::SetComponentEnabled(Component* component, bool enabled, bool suppressDebugLog) {
    if (Present(component, suppressDebugLog, NO_COMPONENT))
        component->SetEnabled(enabled);
}

// Has the same effect as SetComponentEnabled; the two differ in the text of the warning.
void BaseBehaviour::SetEnabled(Component* component, bool enabled, bool suppressDebugLog) {
    if (Present(component, suppressDebugLog, "Cannot set enabled; behaviour is null."))
        component->SetEnabled(enabled);
}

void BaseBehaviour::SetInteractable(Selectable* selectable, bool interactable, bool suppressDebugLog) {
    if (Present(selectable, suppressDebugLog, NO_SELECTABLE))
        selectable->interactable = interactable;
}

void BaseBehaviour::SetInteractable(Node* node, bool interactable) {
    // Inactive controls are included because one that is hidden now would otherwise appear later
    // with its old state. Controls added below the node afterwards are not covered, so the call
    // must be repeated for them.
    if (node)
        for (Selectable* selectable : node->GetComponentsInChildren<Selectable>(Include::Inactive))
            selectable->interactable = interactable;
}

void BaseBehaviour::SetVertical(ScrollView* scrollView, bool scrollable, bool suppressDebugLog) {
    if (Present(scrollView, suppressDebugLog, NO_SELECTABLE))
        scrollView->vertical = scrollable;
}

void BaseBehaviour::SetScrollSensitivity(ScrollView* scrollView, float sensitivity, bool suppressDebugLog) {
    if (Present(scrollView, suppressDebugLog, NO_SELECTABLE))
        scrollView->wheelStep = sensitivity;
}
