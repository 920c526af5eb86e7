/*
 * Lists a cell for each fixed duration and makes the time jump when one is clicked. The dialog
 * gives its cells a duration and a listener; the cell calls TimeManager itself and then tells the
 * dialog, which closes.
 */
#include "app/developer/TimeTravelDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/time/TimeManager.h"

DESCRIBE(TimeTravelCell, BaseBehaviour, labelText, OnClick);
DESCRIBE(TimeTravelCellLayout, AnyCellLayout);
DESCRIBE(TimeTravelDialog, BaseDialog, cellLayout, headerText);

void TimeTravelCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    // A cell without data shows a duration of 0.
    SetText(labelText, LocalizationManager::instance().FormatTime(data ? data->duration : 0));
}

void TimeTravelCell::OnClick() {
    if (!data)
        return;
    TimeManager::instance().TimeTravel(data->duration);
    // Runs after the jump, since this listener closes the dialog that holds the cell.
    if (data->clickListener)
        data->clickListener();
}

void TimeTravelDialog::Populate() {
    const int travelled = TimeManager::instance().GetTimeTravelDuration();
    LocalizationManager& texts = LocalizationManager::instance();
    SetText(headerText, texts.GetText("TimeTravelDialog_Header", {{"time", texts.FormatTime(travelled)}}), true);

    DataList cells;
    for (const int duration : DURATIONS) {
        TimeTravelCellData& cell = *cells.emplace_back(std::make_shared<TimeTravelCellData>());
        cell.duration = duration;
        cell.clickListener = Guard(&TimeTravelDialog::OnCellClicked);
    }
    PopulateCells(cells);
}
