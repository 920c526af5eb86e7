/*
 * Declares a production figure's data, the cell that shows it and the layout for such cells. The
 * data's name selects the icon, title and tip, while the value arrives as finished text. The tip's
 * state is a flag and a start time, from which every update works out its progress.
 */
#pragma once

#include "engine/motion/Curve.h"
#include "ui/cells/BaseCellLayout.h"

class InvestmentInfoDialogInfoCell;
struct InvestmentConfig;

struct InvestmentInfoDialogInfoCellData : ICellData {
    // Index 3 gives "3", so ids differ only as long as the indices do.
    std::string GetId() const override { return std::to_string(cellIndex); }

    int cellIndex = 0;
    std::shared_ptr<const InvestmentConfig> investmentConfig;
    std::string infoName;
    /// The formatted value.
    std::string infoText;
    // Receives the clicked cell, so its owner can show or hide the tip there. When empty, a click
    // does nothing.
    std::function<void(InvestmentInfoDialogInfoCell&)> onClick;
};

/// One production figure, with a tip that explains it.
class InvestmentInfoDialogInfoCell : public BaseCell<InvestmentInfoDialogInfoCellData> {
public:
    static constexpr const char* LOCALIZATION_TITLE_PREFIX = "InvestmentInfoDialog_InfoCellTitle_";
    static constexpr const char* LOCALIZATION_TIP_PREFIX = "InvestmentInfoDialog_InfoCellTip_";

    void Populate(std::shared_ptr<CellData> cellData) override;
    void Refresh() override;
    void OnClick();
    /// For `tipDisplayTime` seconds.
    void ShowTip();
    void HideTip();
    bool animatingTip() const { return m_animatingTip; }

    Ref<Image> iconImage;
    Ref<Label> infoText;
    Ref<Label> titleText;
    Ref<Label> tipText;
    Ref<Node> tipContainerRect;
    float tipDisplayTime = 0.6f;
    /// Over the fraction of that time which has passed.
    Curve tipOffsetYCurve;
    Curve tipScaleCurve;

private:
    void OnUpdate() override;

    bool m_animatingTip = false;
    double m_showTipTime = 0;
};

class InvestmentInfoDialogInfoCellLayout : public BaseCellLayout<InvestmentInfoDialogInfoCell> {};
