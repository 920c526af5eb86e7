#pragma once

#include "engine/scene/ViewEvent.h"
#include "engine/widgets/Selectable.h"

class ToggleGroup;

class Toggle : public Selectable, public IClickHandler {
public:
    /// Raises `onValueChanged` when that is a change.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* value);
    void OnPointerClick(const PointerEvent&) override;

    /// Change it through `SetIsOn`.
    bool isOn = false;
    /// Active only while the toggle is on, or off.
    Ref<Node> onNode;
    Ref<Node> offNode;
    /// Change it through `SetGroup`.
    Ref<ToggleGroup> group;
    ViewEvent<bool> onValueChanged;

protected:
    void OnCreate() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void Show();
};

/// Keeps at most one of the toggles that name it switched on.
class ToggleGroup : public Component {
public:
    Toggle* activeToggle() const;

    /// Whether a click on the toggle that is on switches it off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Ref<Toggle>> m_toggles;
};
