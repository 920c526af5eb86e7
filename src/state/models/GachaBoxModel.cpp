/*
 * Reads and changes pull counts by item name, and ignores an empty name throughout, so these
 * methods never make an entry for one.
 */
#include "state/models/GachaBoxModel.h"

int GachaBoxModel::GetGachaBoxItemPullCount(const std::string& gachaBoxItemName) const {
    return gachaBoxItemName.empty() ? 0 : ValueOr(pulledItems, gachaBoxItemName, 0);
}

void GachaBoxModel::SetGachaBoxItemPullCount(const std::string& gachaBoxItemName, int count) {
    if (!gachaBoxItemName.empty())
        pulledItems[gachaBoxItemName] = count;
}

void GachaBoxModel::UpdateGachaBoxItemPullCount(const std::string& gachaBoxItemName, int delta) {
    // A missing item starts at 0, so a delta of 2 stores 2; a negative delta can take the count
    // below 0.
    if (!gachaBoxItemName.empty())
        pulledItems[gachaBoxItemName] += delta;
}

int GachaBoxModel::GetTotalPullAmount() const {
    int total = 0;
    for (const auto& [name, count] : pulledItems)
        total += count;
    return total;
}

void GachaBoxModel::Reset() {
    completed = false;
    consecutiveCommonPulls = 0;
    lastFreePullAdViewedTimestamp = 0;
    pulledItems.clear();
}
