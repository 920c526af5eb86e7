/*
 * Shows a resource's icon, frame and amount and leads to the shop. Populate stores the name that
 * RefreshAmount looks up and the category that OnClick opens, so it comes first. It does not touch
 * the amount, which needs its own RefreshAmount.
 */
#include "ui/hud/HUDResourcePanel.h"

#include "content/assets/SpriteManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "state/resources/ResourceManager.h"
#include "ui/links/DeepLinkHelper.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

DESCRIBE(HUDResourcePanel, BaseBehaviour, resourceLabel, addResourcesButton, sortingCanvas, frame, resourceName,
         OnClick);

void HUDResourcePanel::Populate(std::string resource, std::string shopCategory) {
    resourceName = std::move(resource);
    m_shopCategory = std::move(shopCategory);
    SpriteManager& sprites = SpriteManager::instance();
    if (resourceLabel)
        resourceLabel->SetIconSprite(
            sprites.GetResourceIcon(resourceName, ResourceKeysFor(GameManager::CurrentMode())));
    SetSprite(frame, sprites.LoadPrefixedSpriteForCurrentGameMode("HUDElement_", "ResourceFrame"));
    // Asked only at this point; if the shop becomes reachable later, the button has to be switched
    // by a further call.
    SetAddResourceButtonActive(DeepLinkHelper::CanLinkToShop());
}

void HUDResourcePanel::RefreshAmount(float delay) {
    if (resourceLabel)
        resourceLabel->RefreshAmount(ResourceManager::instance().GetResourceAmount(resourceName), delay);
}

// Null without a label or its icon, so callers have to check.
Node* HUDResourcePanel::GetDooberTarget() const {
    return resourceLabel && resourceLabel->icon ? &resourceLabel->icon->node() : nullptr;
}

void HUDResourcePanel::SetAddResourceButtonActive(bool active) {
    SetActive(addResourcesButton, active, true);
}

void HUDResourcePanel::SetOverrideSorting(bool overrideSorting, const std::string& sortingLayerName) {
    if (!sortingCanvas)
        return;
    sortingCanvas->overrideSorting = overrideSorting;
    // Written even when overrideSorting is false, so switching it off without a name also puts the
    // board's layer back.
    sortingCanvas->sortingLayer = sortingLayerName.empty() ? "UI - Gameboard" : sortingLayerName;
}

void HUDResourcePanel::OnClick() {
    DeepLinkHelper::LoadShopScreen(m_shopCategory);
}
