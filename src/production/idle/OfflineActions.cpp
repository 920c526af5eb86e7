/*
 * Keeps the actions in a map ordered by their moment, so the timestamps come out ascending and
 * without duplicates, as the chunk loop needs them.
 */
#include "production/idle/OfflineActions.h"

void OfflineActions::AddAction(int timestamp, std::unique_ptr<IOfflineAction> action) {
    if (action)
        m_actions[timestamp].push_back(std::move(action));
}

std::vector<int> OfflineActions::GetSortedTimestamps() const {
    std::vector<int> timestamps;
    for (const auto& [timestamp, actions] : m_actions)
        timestamps.push_back(timestamp);
    return timestamps;
}

void OfflineActions::ApplyAllBonuses() {
    for (const auto& [timestamp, actions] : m_actions) {
        for (const auto& action : actions) {
            // Removing first keeps a bonus that is still in force from being applied twice.
            action->RemoveBonus();
            action->ApplyBonus();
        }
    }
}

void OfflineActions::RemoveBonuses(int timestamp) {
    // A moment without actions is passed over.
    if (const auto found = m_actions.find(timestamp); found != m_actions.end()) {
        for (const auto& action : found->second)
            action->RemoveBonus();
    }
}
