#pragma once

#include "framework/BaseBehaviour.h"

/// An icon, a line and a button by which a screen offers one link.
class DeepLinkPanel : public BaseBehaviour {
public:
    /// Shows the sprite "DeepLinkIcon_" + name and the texts "DeepLink_" + name and "DeepLink_" + name + "_Button".
    /// Without `onClick` the button keeps the action that it had.
    void Populate(const std::string& linkName, Action onClick);
    void OnLinkButtonClick();

    Ref<Image> deepLinkIconImage;
    Ref<Label> deepLinkText;
    Ref<Label> deepLinkButtonText;

private:
    Action m_onClick;
};
