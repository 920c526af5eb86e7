#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "shop/config/IShopItemConfig.h"
#include "state/prerequisites/IPrerequisite.h"

/// The key stems of the homebase's texts and view templates.
struct HomebaseTags {
    /// Names of slots and items: "Homebase_" + id.
    static constexpr const char* HOMEBASE_PREFIX = "Homebase_";
    /// View templates: id + "_prefab".
    static constexpr const char* PREFAB_SUFIX = "_prefab";
};

/// A decoration that a slot can show. Its conditions give only the prestige level it asks for.
class HomebaseItemConfig : public Object {
public:
    Prerequisites prereqs;
    std::string itemId;
    /// Buys the item: a reward item whose rewards grant it.
    std::shared_ptr<IShopItemConfig> itemShopItemConfig;
};

/// A place in the homebase. It is owned once its conditions pass, when it is bought, or when a reward grants it.
class HomebaseSlotConfig : public Object {
public:
    Prerequisites prereqs;
    std::string slotId;
    std::vector<std::shared_ptr<HomebaseItemConfig>> items;
    /// Buys the slot: a reward item whose first reward is the slot's, with the free item first in its list.
    std::shared_ptr<IShopItemConfig> slotShopItemConfig;
};

class HomebaseConfig : public Object {
public:
    static constexpr const char* CONFIG_KEY = "HomebaseConfig";

    /// While these fail the homebase is off.
    Prerequisites prereqs;
    std::vector<std::shared_ptr<HomebaseSlotConfig>> slots;
};
