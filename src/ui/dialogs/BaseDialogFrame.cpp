/*
 * Moves a dialog's node into the shared art and links the two both ways: the dialog reaches the
 * title, spinner and close button through its frame, and a click on the close button goes back to
 * the dialog. Until `Populate` has run there are no contents, and such a click does nothing.
 */
#include "ui/dialogs/BaseDialogFrame.h"

#include "content/assets/SpriteManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/text/UpperCase.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/dialogs/BaseDialog.h"

DESCRIBE(BaseDialogFrame, BaseBehaviour, titleText, closeButton, contentPanel, spinner, rect, backgroundRect,
         background, header, OnCloseButtonClick);

void BaseDialogFrame::OnCreate() {
    SetSpinnerActive(false);
}

void BaseDialogFrame::Populate(BaseDialog& inContents) {
    m_contents = &inContents;
    // Without a panel the dialog's `m_frame` is left unset, so the dialog goes on as one without a
    // frame.
    if (!contentPanel)
        return Log::Warning("Contents Panel reference is null.");
    // Walks a copy of the list, since destroying a child may change the original.
    for (Node* placeholder : std::vector(contentPanel->children()))
        placeholder->Destroy();
    inContents.m_frame = this;
    inContents.node().SetParent(contentPanel);
    // A dialog wider than the frame, as one laid out across the landscape screen, takes the frame along, with the
    // same border on each side.
    const float width = inContents.node().size().x;
    if (Node& frame = node(); width > frame.size().x) {
        // Both sides together, measured before either node is resized. A frame of 600 with a panel
        // of 560 has a border of 40, so a dialog of 900 makes the frame 940 and the panel 900.
        const float border = frame.size().x - contentPanel->size().x;
        frame.SetSize({width + border, frame.size().y});
        contentPanel->SetSize({width, contentPanel->size().y});
    }

    SpriteManager& sprites = SpriteManager::instance();
    if (background)
        SetBackground(sprites.LoadPrefixedSpriteForCurrentGameMode("Dialog_", "Background"));
    if (header)
        SetHeader(sprites.LoadPrefixedSpriteForCurrentGameMode("Dialog_", "Header"));
}

void BaseDialogFrame::SetTitleText(const std::string& title) {
    if (!titleText)
        return Log::Warning("Cannot set title text; title text property is not set.");
    titleText->SetText(UpperCase(title));
    // An empty title hides the header art too.
    SetActive(header, !title.empty(), true);
}

void BaseDialogFrame::SetCloseButtonActive(bool active) {
    SetActive(closeButton, active, true);
}

void BaseDialogFrame::SetCloseButtonInteractable(bool interactable) {
    SetInteractable(closeButton, interactable, true);
}

void BaseDialogFrame::SetSpinnerActive(bool value) {
    SetActive(spinner, value, true);
}

void BaseDialogFrame::SetBackground(Sprite sprite) {
    SetSprite(background, std::move(sprite), true);
}

void BaseDialogFrame::SetHeader(Sprite sprite) {
    SetSprite(header, std::move(sprite), true);
}

void BaseDialogFrame::OnCloseButtonClick() {
    if (m_contents && !m_contents->closing())
        m_contents->OnCloseButtonClick();
}
