#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Label;

/// The stand-in for the publisher's own account panel: it says that it is simulated, shows the account, signs a guest
/// in at a tap, and closes on its button or the back key.
class LocalPublisherPanel : public Component {
public:
    /// Shows a guest, or the name of the account signed in.
    void Show(bool guest, const std::string& username);

    void OnSignInClick();
    void OnCloseClick();

    Ref<Node> guestPart;
    Ref<Node> signedInPart;
    Ref<Label> usernameText;
    Ref<Node> signInButton;

    std::function<void()> onSignIn;
    std::function<void()> onClose;

protected:
    void OnUpdate() override;
};
