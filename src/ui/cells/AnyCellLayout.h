#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Template.h"
#include "ui/cells/BaseCell.h"

/// The part of a cell layout that does not depend on the kind of its cells. See `BaseCellLayout`.
class AnyCellLayout : public BaseBehaviour {
public:
    /// A fill across frames spends no more than one frame of this rate at a time.
    static constexpr int TARGET_FRAME_RATE = 15;

    /// A fill across frames is running.
    bool populating() const { return !m_fill.expired(); }
    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    std::vector<std::string> GetCellIds() const;
    /// -1 for a cell that is not in the list.
    int GetCellIndexOf(const AnyCell* cell) const;

    void ClearCells();
    virtual void RefreshCells();

    /// The parent of the cells.
    Ref<Node> layoutGroup;
    Template cellPrefab;

protected:
    /// Warns when it is not.
    bool IsIdFree(const std::string& id) const;
    void Append(AnyCell& cell, const std::string& id);
    /// Takes the cell out of the list without destroying it.
    void Forget(AnyCell& cell);
    AnyCell* FindCell(const std::string& id) const;
    AnyCell* CellAt(int index) const;
    const std::vector<Ref<AnyCell>>& cells() const { return m_cells; }
    /// Orders the list and the cells' nodes.
    void Sort(const std::function<bool(AnyCell&, AnyCell&)>& before);

    /// Clears, calls `add` for 0 to `count` - 1 across frames, then `finish`. Another fill or a clearing ends it.
    Routine Fill(size_t count, std::function<void(size_t)> add, Action finish);
    /// Warns when true.
    bool AlreadyPopulating() const;

    virtual Node* Instantiate(const Template& prefab, Node& group);
    virtual void Dispose(Node& cell);

private:
    std::vector<Ref<AnyCell>> m_cells;
    std::unordered_map<std::string, Ref<AnyCell>> m_cellsById;
    /// Held by the running fill, so that it also expires when that is stopped.
    std::weak_ptr<void> m_fill;
};
