#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

/// One choice out of a list that opens on a click.
class Dropdown : public Selectable, public IClickHandler {
public:
    /// Replaces the options and selects the first, without raising the event.
    void SetOptions(std::vector<std::string> texts);
    /// Raises `onValueChanged` when that is a change.
    void SetValue(int index);
    /// Empty without options.
    std::string selectedText() const;

    void Open();
    void Close();
    void OnPointerClick(const PointerEvent&) override;

    /// Change these two through the methods above.
    std::vector<std::string> options;
    int value = 0;
    Ref<Label> captionText;
    /// Active while the list is open.
    Ref<Node> list;
    /// An inactive row of the list, with a label; it is copied for each option.
    Ref<Button> item;
    ViewEvent<int> onValueChanged;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ShowCaption();

    std::vector<Ref<Node>> m_rows;
};
