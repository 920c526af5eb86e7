#pragma once

#include "engine/scene/Template.h"

class Label;

/// One instance of a template above a label.
class PrefabAndLabelBehaviour : public Component {
public:
    /// The instance that is shown.
    Node* shopItemPrefab() const { return m_shopItemPfx; }
    /// Replaces all that is under the anchor; without a template nothing changes.
    void SetShopItemPrefab(const Template& prefab);

    std::string labelText() const;
    void SetLabelText(std::string text);
    Color labelColor() const;
    void SetLabelColor(Color color);

    Ref<Node> prefabAnchor;
    Ref<Label> label;

private:
    Ref<Node> m_shopItemPfx;
};
