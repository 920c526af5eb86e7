/*
 * Switches on the background and title nodes when the panel is created, and on the web swaps in
 * the landscape picture, provided that there is an image component to show it.
 */
#include "framework/game/GameBackgroundPanel.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "framework/platform/PlatformUtil.h"

DESCRIBE(GameBackgroundPanel, Component, backgroundImage, titleArt, landscapeSprite);

void GameBackgroundPanel::OnCreate() {
    for (Node* part : {backgroundImage.get(), titleArt.get()})
        if (part)
            part->SetActive(true);
    auto* image = backgroundImage ? backgroundImage->GetComponent<Image>() : nullptr;
    if (image && landscapeSprite && Vazorodo::PlatformUtil::isWeb())
        image->sprite = landscapeSprite;
}
