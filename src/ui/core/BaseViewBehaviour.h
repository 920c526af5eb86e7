#pragma once

#include <vector>

#include "framework/BaseBehaviour.h"

/// Base of screens, dialogs and the larger views of the board: a view that can lock all its controls for a while.
class BaseViewBehaviour : public BaseBehaviour {
public:
    /// The node that stands for the whole view.
    virtual Node& root() const { return node(); }

    bool areSelectableComponentsDisabled() const { return m_selectablesDisabled; }
    bool areScrollableComponentsDisabled() const { return m_scrollablesDisabled; }

    /// Switches off the active controls that are interactable now, but for those excluded.
    void DisableSelectableComponents(const std::vector<Selectable*>& excludeList = {});
    virtual void ReenableSelectableComponents();
    /// Stops the scroll views that scroll vertically now.
    void DisableScrollableComponents();
    void ReenableScrollableComponents();

private:
    bool m_selectablesDisabled = false;
    bool m_scrollablesDisabled = false;
    std::vector<Ref<Selectable>> m_disabledSelectables;
    std::vector<Ref<ScrollView>> m_disabledScrollViews;
};
