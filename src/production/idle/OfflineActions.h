#pragma once

#include <map>
#include <memory>
#include <vector>

/// A boost that ran out while the player was away.
class IOfflineAction {
public:
    virtual ~IOfflineAction() = default;

    virtual void ApplyBonus() = 0;
    virtual void RemoveBonus() = 0;
};

/// The end of an ability only cuts the period; its effects are neither put back nor taken off.
class AbilityExpiredOfflineAction : public IOfflineAction {
public:
    void ApplyBonus() override {}
    void RemoveBonus() override {}
};

/// The moments, in server seconds, at which an absence is cut into chunks.
class OfflineActions {
public:
    void AddAction(int timestamp, std::unique_ptr<IOfflineAction> action);
    std::vector<int> GetSortedTimestamps() const;

    /// Puts every bonus in force once, whether or not it was.
    void ApplyAllBonuses();
    void RemoveBonuses(int timestamp);

private:
    std::map<int, std::vector<std::unique_ptr<IOfflineAction>>> m_actions;
};
