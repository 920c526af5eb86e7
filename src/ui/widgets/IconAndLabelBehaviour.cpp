/*
 * Gives an icon and a text one set of accessors, each of which checks that its part exists, so
 * callers need not know which parts a template has. Setters without their part do nothing; getters
 * return a default.
 */
#include "ui/widgets/IconAndLabelBehaviour.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(IconAndLabelBehaviour, Component, icon, label, tweenIcon, iconTweenType, iconTweenScale, iconTweenTime);

// A subclass that overrides this must call it, as IconAndAmountBehaviour does: otherwise TweenIcon
// starts a pop that was never attached to the icon's node.
void IconAndLabelBehaviour::OnCreate() {
    if (icon)
        m_iconPop.Attach(icon->node());
}

void IconAndLabelBehaviour::Populate(Sprite iconSprite, std::string labelText) {
    SetIconSprite(std::move(iconSprite));
    SetLabelText(std::move(labelText));
}

void IconAndLabelBehaviour::TweenIcon() {
    if (tweenIcon)
        m_iconPop.Start(iconTweenScale, iconTweenTime, iconTweenType);
}

Sprite IconAndLabelBehaviour::iconSprite() const {
    return icon ? icon->sprite : nullptr;
}

void IconAndLabelBehaviour::SetIconSprite(Sprite sprite) {
    if (icon)
        icon->sprite = std::move(sprite);
}

std::string IconAndLabelBehaviour::labelText() const {
    // An empty result means either an empty text or no label.
    return label ? label->text : "";
}

void IconAndLabelBehaviour::SetLabelText(std::string text) {
    if (label)
        label->SetText(std::move(text));
}

Color IconAndLabelBehaviour::labelColor() const {
    // Without a label, a colour saved from here and set again later is white, and setting it does
    // nothing.
    return label ? label->color : Color::White();
}

void IconAndLabelBehaviour::SetLabelColor(Color color) {
    if (label)
        label->color = color;
}

Vec2 IconAndLabelBehaviour::iconScale() const {
    return icon ? icon->node().scale() : Vec2();
}
