/*
 * Fills a crafting resource's cell with a background chosen by the resource's recipe type and an
 * info text joined from up to three localized pieces, and shows that text as a tooltip on request.
 * Populate runs the base class first and RefreshInfo last; ShowInfo reads the text back from the
 * label.
 */
#include "events/crafting/views/CraftingResourceCell.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/crafting/CraftingManager.h"
#include "framework/util/StringUtil.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"
#include "ui/notices/TooltipPanel.h"

DESCRIBE(CraftingResourceCell, ResourceCell, infoText, background);

void CraftingResourceCell::Populate(std::shared_ptr<ResourceCellData> cellData) {
    // The pointer is moved into the base call, so cellData is empty from here on; the code below
    // works from resourceName.
    ResourceCell::Populate(std::move(cellData));
    if (background) {
        const CraftRecipeType type = CraftingManager::instance().GetCraftResourceType(resourceName);
        if (type != CraftRecipeType::None)
            background->sprite =
                SpriteManager::instance().LoadPrefixedSpriteForCurrentGameMode(BACKGROUND_PREFIX, EnumName(type));
    }
    RefreshInfo();
}

void CraftingResourceCell::RefreshInfo() {
    if (!infoText || resourceName.empty())
        return;
    const ResourceManager& resources = ResourceManager::instance();
    std::string info = LocalizationManager::instance().GetResourceDescription(resourceName);
    // An empty piece is skipped, and the first one with text starts the info without line breaks
    // before it.
    for (const std::string& more :
         {resources.LocalizeResourceGeneration(resourceName), resources.LocalizeAppliedResourceEffects(resourceName)})
        if (!more.empty())
            info = info.empty() ? more : Vazorodo::StringUtil::AppendWithNewLines(info, more, 2);
    SetText(infoText, info);
}

void CraftingResourceCell::ShowInfo() {
    if (infoText && !infoText->text.empty())
        ViewManager::instance().ShowTooltip(&node(), infoText->text, TooltipAlignment::Bottom);
}
