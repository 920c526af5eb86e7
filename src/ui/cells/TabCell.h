#pragma once

#include "ui/cells/IconAndLabelCell.h"

/// A tab, which shows its panel while it is selected.
class TabCell : public IconAndLabelCell {
public:
    struct CellData : IconAndLabelCellData {
        Ref<Node> panel;
    };

    void Populate(std::shared_ptr<IconAndLabelCellData> cellData) override;
    void OnClick() { clickEvent(*this); }

    bool selected() const { return m_selected; }
    void SetSelected(bool selected);
    Node* panel() const { return m_panel; }

    Event<TabCell&> clickEvent;
    Ref<Button> button;
    Ref<Image> shadowImage;

private:
    Ref<Node> m_panel;
    bool m_selected = false;
};

/// A strip of tabs. After a fill none is selected until `SetTabIndex`.
class TabCellLayout : public BaseCellLayout<TabCell, IconAndLabelCellData> {
public:
    TabCell* AddCell(std::shared_ptr<IconAndLabelCellData> cellData) override;

    int tabIndex() const { return m_tabIndex; }
    /// An index outside the strip deselects every tab. The event is raised in any case.
    void SetTabIndex(int index);
    Node* GetTabPanel(int index) const;
    void OnTabClick(TabCell& cell) { SetTabIndex(GetCellIndexOf(&cell)); }

    Event<int> tabChangedEvent;

private:
    int m_tabIndex = 0;
};
