#include "platform/publisher/LocalPublisherPanel.h"

#include "engine/input/Input.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"

DESCRIBE(LocalPublisherPanel, Component, guestPart, signedInPart, usernameText, signInButton, OnSignInClick,
         OnCloseClick);

void LocalPublisherPanel::Show(bool guest, const std::string& username) {
    if (guestPart)
        guestPart->SetActive(guest);
    if (signedInPart)
        signedInPart->SetActive(!guest);
    if (signInButton)
        signInButton->SetActive(guest);
    if (usernameText)
        usernameText->SetText(username);
}

void LocalPublisherPanel::OnSignInClick() {
    if (onSignIn)
        onSignIn();
}

void LocalPublisherPanel::OnCloseClick() {
    if (onClose)
        onClose();
}

// The real panel takes the back key while it is up, and the game under it hears nothing.
void LocalPublisherPanel::OnUpdate() {
    if (Input::Current().WasPressed(Key::Escape))
        OnCloseClick();
}
