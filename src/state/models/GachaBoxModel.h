#pragma once

#include "engine/core/Collections.h"
#include "framework/BaseModel.h"

/// The player's progress in one gacha box since its last refill.
class GachaBoxModel : public BaseModel {
public:
    /// 0 for an empty name or an item never pulled.
    int GetGachaBoxItemPullCount(const std::string& gachaBoxItemName) const;
    void SetGachaBoxItemPullCount(const std::string& gachaBoxItemName, int count);
    void UpdateGachaBoxItemPullCount(const std::string& gachaBoxItemName, int delta);
    /// Copies pulled of every item.
    int GetTotalPullAmount() const;
    /// A full box again: nothing pulled, not completed, and the free pull open.
    void Reset();

    bool completed = false;
    int consecutiveCommonPulls = 0;
    int lastFreePullAdViewedTimestamp = 0;
    StringMap<int> pulledItems;
};
