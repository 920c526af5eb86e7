/*
 * Passes a cell's icon, colours, tween flags and amount to its icon-and-amount widget. Populate
 * sets the widget up and then sends the amount through RefreshAmount, which the layout also uses
 * to change the amounts of single cells without a new fill.
 */
#include "ui/cells/IconAndAmountCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

DESCRIBE(IconAndAmountCell, BaseBehaviour, iconAndAmount);
DESCRIBE(IconAndAmountCellLayout, AnyCellLayout);

void IconAndAmountCell::Populate(std::shared_ptr<IconAndAmountCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    if (data && iconAndAmount && iconAndAmount->icon) {
        iconAndAmount->SetIconSprite(data->icon);
        SetActive(iconAndAmount->icon, data->icon != nullptr);
        // Set before RefreshAmount below, so that the new amount meets this data's tween flags and
        // colours rather than those of an earlier fill.
        iconAndAmount->tweenAmount = data->tweenAmount;
        iconAndAmount->tweenIcon = data->tweenIcon;
        iconAndAmount->amountIncrementColor = data->amountIncrementColor;
        iconAndAmount->amountDecrementColor = data->amountDecrementColor;
    }
    if (data)
        RefreshAmount(data->amount);
    Refresh();
}

void IconAndAmountCell::RefreshAmount(double amount) {
    if (iconAndAmount)
        iconAndAmount->RefreshAmount(amount);
    displayedAmount = amount;
}

void IconAndAmountCell::SetOriginalLabelColor(Color color) {
    if (iconAndAmount)
        iconAndAmount->SetOriginalLabelColor(color);
}

void IconAndAmountCellLayout::RefreshAmount(const std::map<int, double>& amounts) {
    // With amounts of {0: 5, 2: 50}, the first and third cells change and the second keeps its
    // amount.
    for (const auto& [index, amount] : amounts)
        if (IconAndAmountCell* cell = GetCell(index))
            cell->RefreshAmount(amount);
}
