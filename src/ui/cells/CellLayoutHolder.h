/*
 * Forwards list operations from a view to the layout it refers to. Each operation first asks Can,
 * and those that return something fall back to a neutral value: an empty vector, a null cell, a
 * count of 0 or an index of -1. The holder stores only the reference, so the cells have to be
 * asked of the layout every time.
 */
#pragma once

#include "ui/cells/BaseCellLayout.h"

/// Gives a view that owns a layout the layout's operations. Without a layout each warns and answers nothing.
template <class Layout>
class CellLayoutHolder {
public:
    using Cell = typename Layout::Cell;
    using DataList = typename Layout::DataList;

    virtual ~CellLayoutHolder() = default;

    void PopulateCells(const DataList& cellDatas) {
        if (Can("populate cells"))
            cellLayout->PopulateCells(cellDatas, true);
    }
    void ClearCells() {
        if (Can("clear cells"))
            cellLayout->ClearCells();
    }
    // Taken by value, so that the data can be moved on into the layout without another copy.
    void AddCell(typename DataList::value_type cellData) {
        if (Can("add cell"))
            cellLayout->AddCell(std::move(cellData));
    }
    void AddCells(const DataList& cellDatas) {
        if (Can("add cells"))
            cellLayout->AddCells(cellDatas);
    }
    void RefreshCells() {
        if (Can("refresh cells"))
            cellLayout->RefreshCells();
    }

    // The result alone does not tell an empty list from a missing layout; only the logged warning
    // does.
    std::vector<Cell*> GetCells() const { return Can("get cells") ? cellLayout->GetCells() : std::vector<Cell*>(); }
    std::vector<std::string> GetCellIds() const {
        return Can("get cell ids") ? cellLayout->GetCellIds() : std::vector<std::string>();
    }
    Cell* GetCell(const std::string& id) const { return Can("get cell") ? cellLayout->GetCell(id) : nullptr; }
    Cell* GetCell(int index) const { return Can("get cell") ? cellLayout->GetCell(index) : nullptr; }
    // With 0 for a missing layout, a loop up to this count simply does not run.
    int GetCellCount() const { return Can("get cell count") ? cellLayout->GetCellCount() : 0; }
    int GetCellIndexOf(const Cell* cell) const {
        return Can("get cell index of") ? cellLayout->GetCellIndexOf(cell) : -1;
    }

    // This overload is virtual, so a derived view can add its own steps to the removal of a cell.
    virtual void RemoveCell(Cell* cell, bool animate = false) {
        if (Can("remove cell"))
            cellLayout->RemoveCell(cell, animate);
    }
    // Finds the cell by its id and calls the layout directly, so an override of the virtual
    // overload above is not run.
    void RemoveCell(const std::string& id, bool animate = false) {
        if (Can("remove cell"))
            cellLayout->RemoveCell(cellLayout->GetCell(id), animate);
    }
    void RemoveCells(const std::vector<Cell*>& cells, bool animate = false) {
        if (Can("remove cells"))
            cellLayout->RemoveCells(cells, animate);
    }

    std::vector<Cell*> SortCells() { return Can("sort cells") ? cellLayout->SortCells() : std::vector<Cell*>(); }
    std::vector<Cell*> SortCells(const typename Layout::Comparer& comparer) {
        return Can("sort cells") ? cellLayout->SortCells(comparer) : std::vector<Cell*>();
    }

    /// The class that derives from this lists it in its table.
    Ref<Layout> cellLayout;

protected:
    // Takes the operation's name only for the warning. It is const so that the getters can use it
    // too.
    bool Can(std::string_view operation) const {
        if (!cellLayout)
            Log::Warning("Cannot {}; cellLayout is null.", operation);
        return cellLayout != nullptr;
    }
};

/// A cell that shows a `Data` and holds a list of its own.
template <class Layout, class Data>
class BaseCellLayoutCell : public BaseCell<Data>, public CellLayoutHolder<Layout> {};
