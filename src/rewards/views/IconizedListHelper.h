#pragma once

#include "engine/core/Collections.h"
#include "ui/iconized/IconizedListCell.h"

class IReward;

/// Makes the lines of an iconized list. Null entries give no line.
namespace IconizedListHelper {

using Lines = IconizedListCellLayout::DataList;

Lines GetCellDatas(const std::vector<std::shared_ptr<IconizedListItemConfig>>& configs);
/// A time warp gives one line for each resource that it would produce now.
Lines GetCellDatas(const IReward* reward);
Lines GetCellDatas(const StringMap<double>& resourceAmounts);
Lines GetCellDatas(const std::vector<std::shared_ptr<IReward>>& rewards);

} // namespace IconizedListHelper
