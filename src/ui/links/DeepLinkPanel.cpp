/*
 * Fills a link panel from a single link name, which selects its sprite and both texts, and runs
 * the stored action when the button is clicked. Populate can be called again to show another link.
 */
#include "ui/links/DeepLinkPanel.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(DeepLinkPanel, BaseBehaviour, deepLinkIconImage, deepLinkText, deepLinkButtonText, OnLinkButtonClick);

void DeepLinkPanel::Populate(const std::string& linkName, Action onClick) {
    LocalizationManager& texts = LocalizationManager::instance();
    SetSprite(deepLinkIconImage,
              SpriteManager::instance().LoadPrefixedSpriteForCurrentGameMode("DeepLinkIcon_", linkName));
    SetText(deepLinkText, texts.GetPrefixedText("DeepLink_", linkName));
    SetText(deepLinkButtonText, texts.GetPrefixedText("DeepLink_", linkName + "_Button"));
    if (onClick)
        m_onClick = std::move(onClick);
}

void DeepLinkPanel::OnLinkButtonClick() {
    // Runs a copy, since the action may call Populate and so replace m_onClick while it is still
    // running.
    if (const Action action = m_onClick)
        action();
}
