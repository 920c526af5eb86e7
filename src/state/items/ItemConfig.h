#pragma once

#include "framework/GameMode.h"
#include "framework/ICellData.h"
#include "state/prerequisites/IPrerequisite.h"

class IEffect;

enum class ItemType { None, Simple, EventBadge, Crafted, GachaBox };
DESCRIBE_ENUM(ItemType, None, Simple, EventBadge, Crafted, GachaBox);

/// A counted possession that grants its `effects` once for each one held.
struct ItemConfig : ICellData {
    std::string GetId() const override { return name; }

    std::string name;
    ItemType type = ItemType::None;
    /// The most that a save may hold; 0 is no limit.
    int limit = 0;
    /// The most whose boosts apply; 0 is the same as `limit`.
    int applicationLimit = 0;
    /// Listed in the inventory even when none is held.
    bool alwaysVisible = false;
    bool forceApplyOnly = false;
    /// The save that holds the count.
    GameMode gameMode = GameMode::Default;
    Prerequisites prereqs;
    std::vector<std::shared_ptr<IEffect>> effects;
};

struct ItemsConfig {
    std::vector<std::shared_ptr<ItemConfig>> items;
};
