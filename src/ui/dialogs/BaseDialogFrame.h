#pragma once

#include "framework/BaseBehaviour.h"

class BaseDialog;

/// The shared art around a dialog's contents, with its title and close button.
class BaseDialogFrame : public BaseBehaviour {
public:
    /// Moves the dialog into this frame.
    void Populate(BaseDialog& inContents);
    BaseDialog* contents() const { return m_contents; }

    void SetTitleText(const std::string& title);
    void SetCloseButtonActive(bool active);
    void SetCloseButtonInteractable(bool interactable);
    void SetSpinnerActive(bool value);
    void SetBackground(Sprite sprite);
    void SetHeader(Sprite sprite);

    virtual void OnCloseButtonClick();

    Ref<Label> titleText;
    Ref<Button> closeButton;
    Ref<Node> contentPanel;
    Ref<Node> spinner;
    Ref<Node> rect;
    Ref<Node> backgroundRect;
    Ref<Image> background;
    Ref<Image> header;

protected:
    void OnCreate() override;

private:
    Ref<BaseDialog> m_contents;
};
