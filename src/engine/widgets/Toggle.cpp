/*
 * Switches toggles on and off, shows the matching node and holds a group to one choice. Clicks and
 * both setters meet in `Set`, which changes its own flag first and then has the group call `Set`
 * with false on the others.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(Toggle, Selectable, isOn, onNode, offNode, group, onValueChanged);
DESCRIBE(ToggleGroup, Component, allowSwitchOff);

void Toggle::OnCreate() {
    Selectable::OnCreate();
    SetGroup(group);
    Show();
}

void Toggle::SetGroup(ToggleGroup* value) {
    // Leaving comes before joining, so naming the present group again, as `OnCreate` does, enters
    // the toggle once. Empty references are swept out too.
    if (group)
        std::erase_if(group->m_toggles, [this](const Toggle* toggle) { return !toggle || toggle == this; });
    group = value;
    if (!group)
        return;
    group->m_toggles.emplace_back(this);
    // A toggle that joins switched on wins over the one that was on.
    if (isOn)
        group->SwitchOffAllBut(this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable() || (isOn && group && !group->allowSwitchOff))
        return;
    PlayClickSound();
    SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    // The flag is already changed when other code runs below, so a handler that sets the same
    // value again ends here.
    if (std::exchange(isOn, value) == value)
        return;
    Show();
    // The others raise their events before this one raises its own.
    if (value && group)
        group->SwitchOffAllBut(this, notify);
    if (notify)
        onValueChanged.Raise(value);
}

void Toggle::Show() {
    if (onNode)
        onNode->SetActive(isOn);
    if (offNode)
        offNode->SetActive(!isOn);
}

Toggle* ToggleGroup::activeToggle() const {
    const auto found = std::ranges::find_if(m_toggles, [](const Toggle* toggle) { return toggle && toggle->isOn; });
    return found == m_toggles.end() ? nullptr : found->get();
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // Loops over a copy, since a handler raised by `Set` may change the group's list.
    for (Toggle* toggle : std::vector(m_toggles))
        if (toggle && toggle != kept)
            toggle->Set(false, notify);
}
