#include "ui/menus/MoreButtonCell.h"

#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(MoreButtonCell, BaseBehaviour, background, buttonIcon, buttonText, debugSpriteBackground,
         defaultSpriteBackground, notificationContainer, OnClick);
DESCRIBE(MoreButtonCellLayout, AnyCellLayout);
DESCRIBE(MoreButtonsCell, BaseBehaviour, moreButtonCellLayout);
DESCRIBE(MoreButtonsCellLayout, AnyCellLayout);

void MoreButtonCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    if (!data)
        return;
    node().SetName(data->name);
    SetLableText(data->lableText);
    SetSprite(background, data->debug ? debugSpriteBackground : defaultSpriteBackground);
    SetActive(buttonIcon, data->icon != nullptr);
    SetSprite(buttonIcon, data->icon);
    // A button whose feature has a badge names it by its template.
    if (const Template dot = Template::Find(data->name + "NotificationDot"); dot && notificationContainer)
        dot.Instantiate(notificationContainer);
    // TODO(inbox): "InboxButton" gets an InboxButtonNotificationDot on its notificationContainer.
    Refresh();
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
