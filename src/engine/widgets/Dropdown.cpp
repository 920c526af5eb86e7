/*
 * Keeps the chosen index, its caption and a list of rows in step. Opening builds a row for each
 * option, and a click on one closes the list and sets the value, which raises the event if it
 * changed.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(Dropdown, Selectable, options, value, captionText, list, item, onValueChanged, Close);

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // Rows on show would still carry the old texts and indices.
    Close();
    options = std::move(texts);
    value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // Without options the upper bound is held at 0, as `clamp` needs bounds in order.
    index = std::clamp(index, 0, std::max(0, int(options.size()) - 1));
    if (std::exchange(value, index) == index)
        return;
    ShowCaption();
    onValueChanged.Raise(value);
}

std::string Dropdown::selectedText() const {
    return value >= 0 && value < int(options.size()) ? options[value] : "";
}

void Dropdown::ShowCaption() {
    if (captionText)
        captionText->SetText(selectedText());
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable())
        return;
    PlayClickSound();
    Open();
}

void Dropdown::Open() {
    if (!list || !item || list->activeSelf())
        return;
    // Closing merely hides the rows, so a row is not destroyed during its own click.
    for (Node* old : std::exchange(m_rows, {}))
        if (old)
            old->Destroy();
    for (int index = 0; index < int(options.size()); ++index) {
        Node& row = CloneNode(item->node(), item->node().parent());
        row.SetName(options[index]);
        row.SetActive(true);
        if (Label* label = row.GetComponentInChildren<Label>())
            label->SetText(options[index]);
        Listen(row.GetComponent<Button>()->onClick, [this, index] {
            // Closed first, so that listeners to the change find the list hidden.
            Close();
            SetValue(index);
        });
        m_rows.emplace_back(&row);
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    if (list)
        list->SetActive(false);
}
