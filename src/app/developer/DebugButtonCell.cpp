/*
 * Fills a developer button from its cell data and runs that data's callback on a click. The data's
 * name serves as the node's name and as the key for both text and icon.
 */
#include "app/developer/DebugButtonCell.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(DebugButtonCell, BaseBehaviour, buttonIcon, buttonText, OnClick);
DESCRIBE(DebugButtonCellLayout, AnyCellLayout);

void DebugButtonCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    const std::string name = GetId();
    node().SetName(name);
    SetText(buttonText, LocalizationManager::instance().GetPrefixedText("ButtonText_", name));

    const Sprite icon = SpriteManager::instance().LoadPrefixedSpriteForCurrentGameMode("ButtonIcon_", name, true);
    SetSprite(buttonIcon, icon);
    // A name without a sprite hides the image, and the label's offsets are then reset too.
    SetActive(buttonIcon, icon != nullptr);
    if (!icon && buttonText)
        buttonText->node().SetOffsets({}, {});
}

void DebugButtonCell::OnClick() {
    // A click before any data is set, or on data with an empty callback, does nothing.
    if (data && data->callback)
        data->callback();
}
