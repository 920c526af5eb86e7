#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Serializer.h"
#include "framework/ICellData.h"
#include "state/prerequisites/IPrerequisite.h"

/// One category of the shop. Its items name it in their `category`. A number that is not above 0 leaves the grid's
/// own column count or cell size in force.
class ShopCategoryConfig : public Object, public ICellData {
public:
    std::string GetId() const override { return name; }

    std::string name;
    int maxColumn = UNDEFINED_INT;
    float cellWidth = std::numeric_limits<float>::lowest();
    float cellHeight = std::numeric_limits<float>::lowest();
    /// While these fail the category is not shown.
    Prerequisites prereqs;
};

using ShopCategoryConfigs = std::vector<std::shared_ptr<ShopCategoryConfig>>;
