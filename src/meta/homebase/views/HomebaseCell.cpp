#include "meta/homebase/views/HomebaseCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteEffects.h"
#include "rewards/views/AmountCells.h"

DESCRIBE(HomebaseCell, BaseBehaviour, prefabContainer, itemPurchasedFxContainer, select, footer, checkmark,
         itemCostCell, grayFxCell, grayFxItem);
DESCRIBE(HomebaseWidgetCellLayout, AnyCellLayout);

void HomebaseCell::Populate(std::shared_ptr<HomebaseCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
}
void HomebaseCell::OnClick() {}
void HomebaseCell::SetActiveFooter(bool) {}
void HomebaseCell::SetPuchasedFx(bool) {}
void HomebaseCell::SetCheckMark(bool) {}
void HomebaseCell::SetGray(bool) {}
void HomebaseCell::SetColor(Color) {}

HomebaseCell* HomebaseWidgetCellLayout::GetHomebaseCell(const std::string&) const {
    return nullptr;
}
