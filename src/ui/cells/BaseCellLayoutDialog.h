#pragma once

#include "ui/cells/CellLayoutHolder.h"
#include "ui/dialogs/BaseDialog.h"

/// A dialog that owns a list: `DESCRIBE(MyDialog, BaseDialog, cellLayout, ...)`.
template <class Layout>
class BaseCellLayoutDialog : public BaseDialog, public CellLayoutHolder<Layout> {
public:
    bool populating() const { return m_populating; }

    /// Refused during another fill.
    void StartPopulateCellsRoutine(typename Layout::DataList cellDatas, bool disableCloseButton, bool showSpinner) {
        if (m_populating)
            Log::Warning("Cannot populate cells; the fill routine is already running.");
        else // on the stack's own component, so that hiding the dialog does not leave it locked and half filled
            StackOrSelf().StartRoutine(PopulateCellsRoutine(std::move(cellDatas), disableCloseButton, showSpinner));
    }

    /// Fills the list across frames, with the list hidden and the controls locked meanwhile.
    Routine PopulateCellsRoutine(typename Layout::DataList cellDatas, bool disableCloseButton, bool showSpinner) {
        if (!this->Can("populate cells"))
            co_return;
        const Ref<Layout> layout = this->cellLayout;
        m_populating = true;
        SetActive(layout->layoutGroup, false);
        layout->ClearCells();
        DisableSelectableComponents(disableCloseButton, showSpinner);

        co_await layout->PopulateCellsRoutine(std::move(cellDatas), true);
        if (!layout)
            co_return;

        ReenableSelectableComponents();
        SetActive(layout->layoutGroup, true);
        m_populating = false;
    }

private:
    bool m_populating = false;
};
