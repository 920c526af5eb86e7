/*
 * Swaps the instance under an anchor and passes text and colour through to a label, if there is
 * one.
 */
#include "ui/widgets/PrefabAndLabelBehaviour.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/scene/GameObjectUtil.h"

DESCRIBE(PrefabAndLabelBehaviour, Component, prefabAnchor, label);

void PrefabAndLabelBehaviour::SetShopItemPrefab(const Template& prefab) {
    // Checked before anything is destroyed, so a call without a template keeps the present
    // instance and the reference to it.
    if (!prefabAnchor || !prefab)
        return;
    // Clears first: afterwards the new instance would be destroyed along with the old children.
    GameObjectUtil::DestroyChildren(prefabAnchor);
    m_shopItemPfx = prefab.Instantiate(prefabAnchor);
}

std::string PrefabAndLabelBehaviour::labelText() const {
    return label ? label->text : "";
}

void PrefabAndLabelBehaviour::SetLabelText(std::string text) {
    if (label)
        label->SetText(std::move(text));
}

Color PrefabAndLabelBehaviour::labelColor() const {
    return label ? label->color : Color::White();
}

void PrefabAndLabelBehaviour::SetLabelColor(Color color) {
    if (label)
        label->color = color;
}
