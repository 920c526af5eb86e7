/*
 * Keeps the cells of a layout in an ordered list, with an index by id beside it, and fills that
 * list at once or across frames. Adding, forgetting and clearing change both together. A running
 * fill holds a token that the layout only observes, so dropping or replacing the token stops the
 * fill.
 */
#include "ui/cells/AnyCellLayout.h"

#include "engine/scene/ViewBinding.h"
#include "framework/performance/TargetFrameRateYielder.h"

DESCRIBE(AnyCellLayout, BaseBehaviour, layoutGroup, cellPrefab);

std::vector<std::string> AnyCellLayout::GetCellIds() const {
    std::vector<std::string> ids;
    for (const AnyCell* cell : m_cells)
        if (cell && m_cellsById.contains(cell->GetId()))
            ids.push_back(cell->GetId());
    return ids;
}

int AnyCellLayout::GetCellIndexOf(const AnyCell* cell) const {
    const auto found = std::ranges::find(m_cells, cell, &Ref<AnyCell>::get);
    // The null check matters because an emptied reference in the list would compare equal to null.
    return cell && found != m_cells.end() ? static_cast<int>(found - m_cells.begin()) : -1;
}

void AnyCellLayout::ClearCells() {
    // Stops a running fill, which would otherwise go on adding to the emptied list.
    m_fill.reset();
    m_cellsById.clear();
    for (AnyCell* cell : std::exchange(m_cells, {}))
        if (cell)
            Dispose(cell->node());
}

void AnyCellLayout::RefreshCells() {
    // Works on a copy, so a refresh may add or remove cells.
    for (AnyCell* cell : std::vector(m_cells))
        if (cell)
            cell->Refresh();
}

bool AnyCellLayout::IsIdFree(const std::string& id) const {
    const bool taken = ValueOr(m_cellsById, id) != nullptr;
    if (taken)
        Log::Warning("Cannot add cell; cell panel already contains {}.", id);
    return !taken;
}

void AnyCellLayout::Append(AnyCell& cell, const std::string& id) {
    m_cells.push_back(&cell);
    // Cells without an id are listed but not indexed, so any number of them can coexist.
    if (!id.empty())
        m_cellsById[id] = &cell;
}

void AnyCellLayout::Forget(AnyCell& cell) {
    std::erase_if(m_cells, [&](AnyCell* listed) { return listed == &cell; });
    std::erase_if(m_cellsById, [&](const auto& entry) { return entry.second == &cell; });
}

AnyCell* AnyCellLayout::FindCell(const std::string& id) const {
    if (id.empty())
        Log::Warning("Cannot get cell; cellId is null or empty.");
    return ValueOr(m_cellsById, id);
}

AnyCell* AnyCellLayout::CellAt(int index) const {
    return index >= 0 && index < GetCellCount() ? m_cells[index].get() : nullptr;
}

void AnyCellLayout::Sort(const std::function<bool(AnyCell&, AnyCell&)>& before) {
    // The comparison dereferences both cells, so emptied references go first.
    std::erase_if(m_cells, [](AnyCell* cell) { return !cell; });
    InsertionSort(m_cells, [&](AnyCell* a, AnyCell* b) { return before(*a, *b); });
    // Positions count separately for each parent. For A and B in one group and C in another, the
    // order A, C, B gives A 0, C 0 and B 1.
    std::unordered_map<Node*, int> nextIndexByGroup;
    for (AnyCell* cell : m_cells)
        cell->node().SetSiblingIndex(nextIndexByGroup[cell->node().parent()]++);
}

Routine AnyCellLayout::Fill(size_t count, std::function<void(size_t)> add, Action finish) {
    const Ref<AnyCellLayout> layout = this; // the routine may be another component's
    ClearCells();
    const std::shared_ptr<void> thisFill = std::make_shared<char>();
    // Set after the clearing, which drops the token.
    m_fill = thisFill;

    TargetFrameRateYielder yielder(TARGET_FRAME_RATE);
    for (size_t index = 0; index < count; ++index) {
        add(index);
        if (yielder.Check()) {
            co_await NextFrame();
            yielder.Initialize();
        }
        // Tested after each cell, since adding one may itself clear the layout or destroy it. The
        // layout comes first because the token is its member.
        if (!layout || m_fill.lock() != thisFill)
            co_return;
    }
    finish();
    m_fill.reset();
}

bool AnyCellLayout::AlreadyPopulating() const {
    if (populating())
        Log::Warning("Cannot populate cells; the fill routine is already running.");
    return populating();
}

Node* AnyCellLayout::Instantiate(const Template& prefab, Node& group) {
    return prefab.Instantiate(&group);
}

void AnyCellLayout::Dispose(Node& cell) {
    cell.Destroy();
}
