/*
 * Fills one figure's cell from its data and animates the tip that explains it. Populate hides a
 * running tip before it refreshes, so a cell that is given new data starts without one. A click is
 * handed to the callback in the data, and the cell does not open its tip by itself. Once ShowTip
 * runs, OnUpdate moves and scales the tip until its time is up, and HideTip then ends the updates.
 */
#include "gameboard/dialogs/InvestmentInfoDialogInfoCell.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "production/investments/InvestmentConfig.h"

DESCRIBE(InvestmentInfoDialogInfoCell, BaseBehaviour, iconImage, infoText, titleText, tipText, tipContainerRect,
         tipDisplayTime, tipOffsetYCurve, tipScaleCurve, OnClick);
DESCRIBE(InvestmentInfoDialogInfoCellLayout, AnyCellLayout);

void InvestmentInfoDialogInfoCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    HideTip();
    Refresh();
}

void InvestmentInfoDialogInfoCell::Refresh() {
    if (!data)
        return;
    SpriteManager& sprites = SpriteManager::instance();
    LocalizationManager& texts = LocalizationManager::instance();
    // "Total" borrows the icon of the investment's resource, so data of that name needs its config
    // set; other names complete a sprite name.
    SetSprite(iconImage, data->infoName == "Total"
                             ? sprites.GetResourceIcon(data->investmentConfig->GetResource())
                             : sprites.LoadPrefixedSprite("InvestmentIcon_Info_", data->infoName));
    SetText(infoText, data->infoText);
    SetText(titleText, texts.GetPrefixedText(LOCALIZATION_TITLE_PREFIX, data->infoName));
    SetText(tipText, texts.GetPrefixedText(LOCALIZATION_TIP_PREFIX, data->infoName));
}

void InvestmentInfoDialogInfoCell::OnClick() {
    if (data && data->onClick)
        data->onClick(*this);
}

void InvestmentInfoDialogInfoCell::ShowTip() {
    if (!tipContainerRect)
        return;
    m_animatingTip = true;
    m_showTipTime = Time::time();
    tipContainerRect->SetActive(true);
    SetUpdating(true);
    // Applies the curves' starting values at once, so the tip does not appear where its last run
    // ended.
    OnUpdate();
}

void InvestmentInfoDialogInfoCell::HideTip() {
    m_animatingTip = false;
    SetActive(tipContainerRect, false);
    SetUpdating(false);
}

void InvestmentInfoDialogInfoCell::OnUpdate() {
    // With 0.6 seconds to display, 0.15 seconds after the start give 0.25; at 0.6 the fraction
    // reaches 1 and the tip goes.
    const auto progress = static_cast<float>((Time::time() - m_showTipTime) / tipDisplayTime);
    if (!m_animatingTip || progress >= 1)
        return HideTip();
    tipContainerRect->SetPosition({tipContainerRect->position().x, tipOffsetYCurve.Evaluate(progress)});
    tipContainerRect->SetScale(tipScaleCurve.Evaluate(progress));
}
