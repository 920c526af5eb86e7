/*
 * Shows a worker in a list cell and ranks such cells for sorting. The cell leaves the drawing to
 * its panel, which a template may lack. Both layout comparers turn each cell into a tuple and
 * compare the tuples, with card counts read from WorkerManager at that moment, so a list has to be
 * sorted again after the counts change.
 */
#include "progression/workers/views/WorkerCell.h"

#include <tuple>

#include "engine/scene/ViewBinding.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(WorkerCell, BaseBehaviour, workerPanel, OnClick);
DESCRIBE(WorkerCellLayout, AnyCellLayout);

namespace {

int CumulativeCards(const WorkerCell& cell) {
    return WorkerManager::instance().GetCumulativeWorkerCards(cell.data->name);
}

/// Investments that are not on the board come last, by name.
std::pair<int, std::string> InvestmentOrder(const WorkerCell& cell) {
    const std::string investmentName = WorkerManager::instance().GetAssignedInvestmentName(cell.data->name);
    const int position = InvestmentManager::instance().GetBoardPositionForInvestment(investmentName);
    // The empty name lets workers of one placed investment tie, so that rarity decides next.
    // Position 2 gives (2, ""), while an unplaced investment gives (INT_MAX, its name).
    return position < 0 ? std::pair(INT_MAX, investmentName) : std::pair(position, std::string());
}

} // namespace

void WorkerCell::Populate(std::shared_ptr<const WorkerConfig> workerConfig) {
    // The argument is moved from here, so the panel has to be filled from `data`.
    BaseCell::Populate(std::move(workerConfig));
    if (workerPanel)
        workerPanel->Populate(data);
}

void WorkerCell::Refresh() {
    if (workerPanel)
        workerPanel->Refresh();
}

void WorkerCell::OnClick() {
    DialogHelper::DisplayWorkerInfoDialog(data, true);
}

int WorkerCell::CompareTo(const WorkerCell& other) const {
    // A negative result puts this cell first: 8 cards here against 5 there give 5 - 8 = -3.
    const int byCards = CumulativeCards(other) - CumulativeCards(*this);
    return byCards != 0 ? byCards : data->name.compare(other.data->name);
}

bool WorkerCellLayout::SortByInvestmentComparer(const WorkerCell& a, const WorkerCell& b) {
    const auto key = [](const WorkerCell& cell) {
        // False sorts before true, so workers with at least one cumulative card lead.
        return std::tuple(CumulativeCards(cell) <= 0, InvestmentOrder(cell), cell.data->rarity, cell.data->name);
    };
    return key(a) < key(b);
}

bool WorkerCellLayout::SortByRarityComparer(const WorkerCell& a, const WorkerCell& b) {
    const auto key = [](const WorkerCell& cell) {
        return std::tuple(CumulativeCards(cell) <= 0, cell.data->rarity, cell.data->name);
    };
    return key(a) < key(b);
}
