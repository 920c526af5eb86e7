#pragma once

#include "ui/cells/AnyCellLayout.h"

/// A list or grid: one cell for each data item, made from `cellPrefab` under `layoutGroup` and indexed by the item's
/// id.
///
///     class TrophyCellLayout : public BaseCellLayout<TrophyCell> {};
///     DESCRIBE(TrophyCellLayout, AnyCellLayout);
template <class CellType, class DataType = typename CellType::CellData>
class BaseCellLayout : public AnyCellLayout {
public:
    using Cell = CellType;
    using Data = DataType;
    using DataList = std::vector<std::shared_ptr<Data>>;
    /// Whether the first cell comes before the second. It need not be a strict weak order.
    using Comparer = std::function<bool(const Cell&, const Cell&)>;

    /// Replaces all cells at once.
    virtual void PopulateCells(const DataList& cellDatas, bool sort = true) {
        const DataList kept = cellDatas; // the list may belong to a cell's data
        ClearCells();
        AddCells(kept);
        if (sort)
            SortCells();
    }

    /// Replaces all cells across frames.
    virtual Routine PopulateCellsRoutine(DataList cellDatas, bool sort = true) {
        const size_t count = cellDatas.size();
        return Fill(
            count, [this, list = std::move(cellDatas)](size_t index) { AddCell(list[index]); },
            [this, sort] {
                if (sort)
                    SortCells();
            });
    }

    /// Refused during another fill.
    void StartPopulateCellsRoutine(DataList cellDatas, bool sort = true) {
        if (!AlreadyPopulating())
            StartRoutine(PopulateCellsRoutine(std::move(cellDatas), sort));
    }

    /// Null, after a warning, for no data or an id that is taken.
    virtual Cell* AddCell(std::shared_ptr<Data> cellData) {
        if (!cellData) {
            Log::Warning("Cannot add cell; cellData is null.");
            return nullptr;
        }
        const std::string id = cellData->GetId();
        Cell* cell = IsIdFree(id) ? InstantiateCell(*cellData) : nullptr;
        if (cell) {
            RunLogged([&] { cell->Populate(std::move(cellData)); });
            Append(*cell, id);
        }
        return cell;
    }

    /// Answers the cells of the items that were not refused.
    std::vector<Cell*> AddCells(const DataList& cellDatas) {
        std::vector<Cell*> added;
        for (const auto& cellData : cellDatas)
            if (Cell* cell = AddCell(cellData))
                added.push_back(cell);
        return added;
    }

    /// The live cells in display order.
    std::vector<Cell*> GetCells() const {
        std::vector<Cell*> live;
        for (AnyCell* cell : cells())
            if (cell)
                live.push_back(static_cast<Cell*>(cell));
        return live;
    }
    Cell* GetCell(const std::string& id) const { return static_cast<Cell*>(FindCell(id)); }
    Cell* GetCell(int index) const { return static_cast<Cell*>(CellAt(index)); }

    /// `animate` is for the layouts that override this.
    virtual void RemoveCell(Cell* cell, bool /*animate*/ = false) {
        if (cell && cell->alive()) {
            Forget(*cell);
            DestroyCell(*cell);
        }
    }
    void RemoveCell(const std::string& id, bool animate = false) { RemoveCell(GetCell(id), animate); }
    void RemoveCells(const std::vector<Cell*>& doomed, bool animate = false) {
        for (Cell* cell : doomed)
            RemoveCell(cell, animate);
    }

    /// By the cells' `CompareTo`; cells without one keep their order.
    std::vector<Cell*> SortCells() {
        if constexpr (requires(Cell& cell) { cell.CompareTo(cell); })
            Sort([](AnyCell& a, AnyCell& b) { return static_cast<Cell&>(a).CompareTo(static_cast<Cell&>(b)) < 0; });
        return GetCells();
    }
    std::vector<Cell*> SortCells(const Comparer& comparer) {
        if (comparer)
            Sort([&](AnyCell& a, AnyCell& b) { return comparer(static_cast<Cell&>(a), static_cast<Cell&>(b)); });
        else
            Log::Warning("Cannot sort cells; comparer is null.");
        return GetCells();
    }

    virtual Node* GetLayoutGroup(const Data&) const { return layoutGroup; }
    virtual Template GetCellPrefab(const Data&) const { return cellPrefab; }

protected:
    virtual Cell* InstantiateCell(const Data& cellData) {
        Node* group = GetLayoutGroup(cellData);
        if (!group) {
            Log::Warning("Cannot instantiate cell; layoutGroup is null.");
            return nullptr;
        }
        Node* instance = Instantiate(GetCellPrefab(cellData), *group);
        Cell* cell = instance ? instance->GetComponent<Cell>() : nullptr;
        if (instance && !cell) {
            Log::Error("The cell template {} has no {}.", instance->name(), ClassNameOf<Cell>());
            instance->Destroy();
        }
        return cell;
    }

    void DestroyCell(Cell& cell) { Dispose(cell.node()); }
};
