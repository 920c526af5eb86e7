#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Throttle.h"
#include "ui/dialogs/BaseDialog.h"

/// The generic message dialog: a title, a message and up to three buttons. A subclass has its own `Populate`, with
/// its own `Options`, which first calls this one.
class ConfirmDialog : public BaseDialog {
public:
    /// A button's callback runs just after the dialog has begun to close; a click on the background runs none.
    struct Options {
        virtual ~Options() = default;

        /// Nothing keeps the dialog's default title.
        std::optional<std::string> titleText;
        std::string messageText;

        bool acceptButtonVisible = true;
        Sprite acceptButtonBackgroundSprite;
        Sprite acceptButtonIconSprite;
        /// Empty for the text "Accept".
        std::string acceptButtonText;
        Action acceptButtonCallback;

        bool cancelButtonVisible = false;
        Sprite cancelButtonBackgroundSprite;
        Sprite cancelButtonIconSprite;
        /// Empty for the text "Cancel".
        std::string cancelButtonText;
        Action cancelButtonCallback;

        bool closeButtonVisible = false;
        Action closeButtonCallback;
        /// The close button's action runs too when the dialog closes with none of its buttons pressed: by a tap beside
        /// it or the back key.
        bool closeActionWhenDismissed = false;
        bool forceClose = false;

        /// Real seconds between the calls of `updateCallback`; 0 for none.
        float updateInterval = 0;
        std::function<void(ConfirmDialog&)> updateCallback;
        /// What analytics calls the dialog; empty for its class name.
        std::string navElementName;
    };

    void Populate(std::shared_ptr<Options> options);
    /// Null until the dialog is populated.
    const std::shared_ptr<Options>& options() const { return m_options; }

    virtual void OnAcceptButtonClick();
    virtual void OnCancelButtonClick();
    void OnCloseButtonClick() override;

    Ref<Node> messageContainer;
    Ref<Label> messageText;
    Ref<Button> acceptButton;
    Ref<Image> acceptButtonBackground;
    Ref<Image> acceptButtonIcon;
    Ref<Label> acceptButtonText;
    Ref<Button> cancelButton;
    Ref<Image> cancelButtonBackground;
    Ref<Image> cancelButtonIcon;
    Ref<Label> cancelButtonText;

protected:
    void OnUpdate() override;
    void OnClosed() override;

private:
    void Answer(const std::string& handlerName, const std::string& subNavElementName, Action Options::* callback);
    void Run(Action Options::* callback) const;

    std::shared_ptr<Options> m_options;
    /// One of its buttons has been pressed.
    bool m_answered = false;
    Throttle m_updates = Throttle::Due(Throttle::Realtime());
};
