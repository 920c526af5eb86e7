/*
 * Locks a view's controls or its vertical scrolling, and later restores just what the lock
 * switched off. Each lock has a flag and a list of the components it changed, so those that were
 * off beforehand stay off. The two locks are independent and do not nest: a second disable only
 * warns, and a single re-enable ends the lock.
 */
#include "ui/core/BaseViewBehaviour.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Selectable.h"

DESCRIBE(BaseViewBehaviour, BaseBehaviour);

void BaseViewBehaviour::DisableSelectableComponents(const std::vector<Selectable*>& excludeList) {
    if (std::exchange(m_selectablesDisabled, true))
        return Log::Warning("Selectable components are already disabled.");
    for (Selectable* selectable : root().GetComponentsInChildren<Selectable>())
        if (selectable->interactable && !Contains(excludeList, selectable)) {
            selectable->interactable = false;
            m_disabledSelectables.push_back(selectable);
        }
}

void BaseViewBehaviour::ReenableSelectableComponents() {
    if (!std::exchange(m_selectablesDisabled, false))
        return Log::Warning("Selectable components were not disabled.");
    // The exchange leaves the member list empty, ready for the next lock.
    for (Selectable* selectable : std::exchange(m_disabledSelectables, {}))
        SetInteractable(selectable, true, true);
}

void BaseViewBehaviour::DisableScrollableComponents() {
    if (std::exchange(m_scrollablesDisabled, true))
        return Log::Warning("Scrollable components are already disabled.");
    // The exchange stops the view and tells whether it scrolled before: of three views with
    // vertical true, false and true, the first and third are recorded.
    for (ScrollView* scrollView : root().GetComponentsInChildren<ScrollView>())
        if (std::exchange(scrollView->vertical, false))
            m_disabledScrollViews.push_back(scrollView);
}

void BaseViewBehaviour::ReenableScrollableComponents() {
    if (!std::exchange(m_scrollablesDisabled, false))
        return Log::Warning("Scrollable components were not disabled.");
    for (ScrollView* scrollView : std::exchange(m_disabledScrollViews, {}))
        SetVertical(scrollView, true, true);
}
