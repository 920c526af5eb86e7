#pragma once

#include "engine/core/Geometry.h"
#include "framework/ICellData.h"
#include "ui/cells/BaseCell.h"
#include "ui/cells/BaseCellLayout.h"

class GrayscaleEffect;
class HomebaseScreen;
class HomebaseWidget;
class ResourceCostCell;

/// One decoration in the widget's list. Its id is the item's.
struct HomebaseCellData : ICellData {
    std::string GetId() const override { return cellName; }

    std::string cellName;
    int cellIndex = 0;
    /// Owned when the widget was filled.
    bool isAdquired = false;
    /// Whether a tap is taken.
    bool isSelectable = true;
    Ref<HomebaseScreen> homebaseScreen;
    Ref<HomebaseWidget> homebaseWidget;
};

/// A decoration's icon with its price, its owned and placed marks and the selection frame.
class HomebaseCell : public BaseCell<HomebaseCellData> {
public:
    static constexpr const char* ICON_IMAGE = "homebaseIcon";

    void Populate(std::shared_ptr<HomebaseCellData> cellData) override;
    /// Selects the item and previews it on the slot.
    void OnClick();
    /// Shows or hides the price.
    void SetActiveFooter(bool active);
    void SetPuchasedFx(bool active);
    void SetCheckMark(bool active);
    void SetGray(bool gray);
    void SetColor(Color color);

    Ref<Node> prefabContainer;
    Ref<Node> itemPurchasedFxContainer;
    Ref<Node> select;
    Ref<Node> footer;
    Ref<Node> checkmark;
    Ref<ResourceCostCell> itemCostCell;
    Ref<GrayscaleEffect> grayFxCell;
    Ref<GrayscaleEffect> grayFxItem;

private:
    Ref<Image> m_selectImage;
};

class HomebaseWidgetCellLayout : public BaseCellLayout<HomebaseCell> {
public:
    /// The first live cell of that item, or null.
    HomebaseCell* GetHomebaseCell(const std::string& itemId) const;
};
