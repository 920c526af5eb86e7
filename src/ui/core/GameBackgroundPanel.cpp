/*
 * Switches on the opening picture and title art on creation, and swaps in the landscape sprite
 * when the canvas will be a landscape one.
 */
#include "ui/core/GameBackgroundPanel.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "ui/core/ViewManager.h"

DESCRIBE(GameBackgroundPanel, Component, backgroundImage, titleArt, landscapeSprite);

void GameBackgroundPanel::OnCreate() {
    for (Node* part : {backgroundImage.get(), titleArt.get()})
        if (part)
            part->SetActive(true);
    auto* image = backgroundImage ? backgroundImage->GetComponent<Image>() : nullptr;
    // The type comes from a static call, so no manager instance is needed here.
    if (image && landscapeSprite && ViewManager::GetCanvasTypeToLoad() == CanvasType::Landscape)
        image->sprite = landscapeSprite;
}
