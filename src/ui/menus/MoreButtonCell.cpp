/*
 * Builds the More screen's grid from two nested layouts: a row cell hands its list to an inner
 * layout, which fills the buttons. A button draws its label, background and icon from its data and
 * leaves behaviour to the data's onUpdate and onClick. Refresh runs onUpdate once on filling and
 * then at each interval.
 */
#include "ui/menus/MoreButtonCell.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/scene/ComponentUtil.h"

DESCRIBE(MoreButtonCell, BaseBehaviour, background, buttonIcon, buttonText, debugSpriteBackground,
         defaultSpriteBackground, notificationContainer, OnClick);
DESCRIBE(MoreButtonCellLayout, AnyCellLayout);
DESCRIBE(MoreButtonsCell, BaseBehaviour, moreButtonCellLayout);
DESCRIBE(MoreButtonsCellLayout, AnyCellLayout);

void MoreButtonCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    // Null data leaves the widgets as they were; Refresh and OnClick make the same check.
    if (!data)
        return;
    node().SetName(data->name);
    SetLableText(data->lableText);
    SetSprite(background, data->debug ? debugSpriteBackground : defaultSpriteBackground);
    SetActive(buttonIcon, data->icon != nullptr);
    SetSprite(buttonIcon, data->icon);
    if (data->name == INBOX_BUTTON)
        AddBadge(INBOX_BADGE);
    else if (data->name == GAME_NEWS_BUTTON)
        AddBadge(GAME_NEWS_BADGE);
    // Comes last, so that a label set by onUpdate replaces the one from the data and shows at
    // once, not after the first interval.
    Refresh();
}

// By name, since the inbox comes later.
void MoreButtonCell::AddBadge(std::string_view badgeClass) {
    // Without a class of that name the button simply has no badge. GetOrCreateComponent keeps a
    // second Populate from adding another.
    if (const TypeInfo* badge = TypeInfo::Find(badgeClass))
        ComponentUtil::GetOrCreateComponent(notificationContainer, *badge);
}

void MoreButtonCell::Refresh() {
    if (data && data->onUpdate)
        data->onUpdate(*this);
}

void MoreButtonCell::OnClick() {
    if (data && data->onClick)
        data->onClick(*this);
}

void MoreButtonCell::SetLableText(const std::string& text) {
    SetActive(buttonText, !text.empty(), true);
    SetText(buttonText, text, true);
}

void MoreButtonCell::OnUpdate() {
    if (m_refresh.Every(UPDATE_INTERVAL))
        Refresh();
}

void MoreButtonsCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    if (data && moreButtonCellLayout)
        moreButtonCellLayout->PopulateCells(data->moreButtonCellDatas);
}
