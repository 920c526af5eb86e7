#include "ads/gacha/views/GachaBoxItemCell.h"

#include "engine/reflect/Describe.h"

DESCRIBE(GachaBoxItemCell, BaseBehaviour, rewardCell, progressBar, completedCheckmark, background);
DESCRIBE(GachaBoxItemCellLayout, AnyCellLayout);

std::string GachaBoxItemCellData::GetId() const {
    return gachaBoxName + "_" + (boxItemConfig ? boxItemConfig->name : std::string());
}

void GachaBoxItemCell::Populate(std::shared_ptr<GachaBoxItemCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
}

void GachaBoxItemCell::Refresh() {}

void GachaBoxItemCell::OnClick() {}
