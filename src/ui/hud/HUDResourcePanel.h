#pragma once

#include "framework/BaseBehaviour.h"

class Canvas;
class IconAndAmountBehaviour;

/// The counter of one resource. A tap leads to where the shop sells it.
class HUDResourcePanel : public BaseBehaviour {
public:
    void Populate(std::string resource, std::string shopCategory);
    /// Counts to the amount that the player holds.
    void RefreshAmount(float delay = 0);
    Node* GetDooberTarget() const;
    void SetAddResourceButtonActive(bool active);
    /// An empty layer is the board's.
    void SetOverrideSorting(bool overrideSorting, const std::string& sortingLayerName = {});
    void OnClick();

    Ref<IconAndAmountBehaviour> resourceLabel;
    Ref<Button> addResourcesButton;
    Ref<Canvas> sortingCanvas;
    Ref<Image> frame;
    std::string resourceName;

private:
    std::string m_shopCategory;
};
