#pragma once

#include <string>
#include <vector>

#include "rewards/BaseReward.h"

/// Grants a homebase slot with the items in `freeItems`; a slot already owned is refused. The count is ignored.
class HomebaseSlotReward : public BaseReward {
public:
    static constexpr const char* SLOT_ICON_PREFIX = "HomebaseSlotIcon_";

    /// The slot is owned.
    bool IsNew() const override;
    /// The slot's icon, else that of its first free item.
    Sprite GetIcon() const override;
    std::string LocalizeName() const override;
    std::string Summarize() const override { return slotId; }

    std::string slotId;
    std::vector<std::string> freeItems;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};

/// Grants one homebase decoration; one already owned is refused. The count is ignored.
class HomebaseItemReward : public BaseReward {
public:
    static constexpr const char* ITEM_ICON_PREFIX = "HomebaseItemIcon_";

    /// The item is owned.
    bool IsNew() const override;
    Sprite GetIcon() const override;
    std::string LocalizeName() const override;
    std::string Summarize() const override { return itemId; }

    std::string itemId;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};
