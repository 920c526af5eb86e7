/*
 * Derives a button's state from two overridable checks and applies it to the node and its parts.
 * Invisible wins over locked, and the click handlers only log until a subclass overrides them.
 */
#include "ui/hud/BaseFeatureButton.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "framework/BaseBehaviour.h"

DESCRIBE(BaseFeatureButton, IconAndLabelBehaviour, featureButton, lockButton, OnFeatureButtonClick, OnLockButtonClick);

void BaseFeatureButton::Refresh() {
    using enum FeatureButtonState;
    m_state = !IsVisible() ? Invisible : IsUnlocked() ? Active : Locked;
    node().SetActive(m_state != Invisible);
    // An inactive parent can still hide the node; the state is then updated but the parts wait for
    // a later Refresh.
    if (!node().activeInHierarchy())
        return;
    BaseBehaviour::SetActive(icon, m_state == Active, true);
    BaseBehaviour::SetInteractable(featureButton, m_state == Active, true);
    BaseBehaviour::SetActive(lockButton, m_state == Locked, true);
}

void BaseFeatureButton::OnFeatureButtonClick() {
    Log::Warning("{}.OnFeatureButtonClick is not implemented.", className());
}

void BaseFeatureButton::OnLockButtonClick() {
    Log::Warning("{}.OnLockButtonClick is not implemented.", className());
}
