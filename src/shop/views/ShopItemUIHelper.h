#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "rewards/IReward.h"
#include "ui/cells/ButtonIconLabelCell.h"

class ICost;
class IShopItemConfig;
class PackRewards;
struct PackRollRewardConfig;

enum class WorkerRarity;

/// How a shop item is presented wherever it is shown: the shop's cells, its dialogs, its pop-ups, the navigation
/// button, the time-warp dialog. Every key is a fixed prefix and a name. A null item gives null, false or nothing.
namespace ShopItemUIHelper {

// Visibility and state.
/// Whether the item's cell is shown: its conditions, and in a dynamic sale the timers of a timed item.
bool IsActive(const IShopItemConfig* item);
/// Whether it can be bought now, apart from its purchase limits.
bool IsInteractable(const IShopItemConfig* item);
/// Whether a cell would let the item be bought now: it is shown, can be bought, and is within its purchase limits.
bool CanBePurchasedNow(const IShopItemConfig* item);
/// The price of an item bought with a resource; null for all others.
std::shared_ptr<ICost> GetCost(const IShopItemConfig* item);

// Pictures.
Sprite GetIcon(const IShopItemConfig* item);
Sprite GetBackground(const IShopItemConfig* item);
/// The item's picture in its cell.
Template GetShopItemPrefab(const IShopItemConfig* item);
/// The opened crate shown after a purchase; none when the key table has no entry.
Template GetChestPrefab(const IShopItemConfig* item);
std::string GetChestPrefabKeyForDynamicSale(const IShopItemConfig* item);

/// Brings a picture made from an item's template to rest: a chest that would drop in is shown standing.
void ShowPictureAtRest(Node* picture);

// Texts; empty for none.
std::string GetTitle(const IShopItemConfig* item);
std::string GetInfo(const IShopItemConfig* item);
std::string GetDescription(const IShopItemConfig* item);
std::string GetSaleText(const IShopItemConfig* item);
/// The level of a black-market card's worker.
std::string GetIconInfoText(const IShopItemConfig* item);
/// The time left in the item's window; with `allowExpiration` the text for an ended one. A precision of 0 shows
/// every unit.
std::string GetFormattedTimer(const IShopItemConfig* item, bool allowExpiration, int displayPrecision);
/// The seconds that `GetFormattedTimer` shows, 0 or less for an ended window, and the text that it makes of them.
int GetTimerSeconds(const IShopItemConfig& item);
std::string FormatTimer(int seconds, bool allowExpiration, int displayPrecision);
inline std::string GetFormattedTimer(const IShopItemConfig* item, bool allowExpiration, int displayPrecision) {
    return item ? FormatTimer(GetTimerSeconds(*item), allowExpiration, displayPrecision) : std::string();
}

// Reward lists.
using IconAndLabelDatas = std::vector<std::shared_ptr<IconAndLabelCellData>>;
/// One entry for each reward, which opens a worker's dialog or a pack's preview when tapped.
IconAndLabelDatas GetIconAndLabelFromRewards(const IShopItemConfig* item);
IconAndLabelDatas GetRewardForShopItemCell(const IShopItemConfig* item);
/// A crate's resources; none for anything but a crate with a pack.
Rewards GetResourcesRewardDatas(const IShopItemConfig* item);
Rewards GetPackRewardShopItemRewardDatas(const IShopItemConfig* item);
/// A crate's guaranteed worker cards, summed by rarity, the highest first.
IconAndLabelDatas GetWorkerCardRewardDatas(const IShopItemConfig* item);
/// Whether the pack's draws after its sure rolls can give cards of that rarity.
bool DrawsMoreCardsOf(const PackRewards& pack, WorkerRarity rarity);
/// Cards of a rarity among the sure ones that the further draws give again become their least: "2+" beside "6+".
void MarkTheLeastCards(const PackRewards& pack, Rewards& sure);
/// A worker-card reward's rarity and its least count; `None` and 0 for anything else.
std::pair<WorkerRarity, double> GetWorkerNameAndAmountFromWorkerReward(const IReward* reward);
std::shared_ptr<PackRollRewardConfig> GetFeaturePackReward(const IShopItemConfig* item);
RewardRarity GetRarity(const IShopItemConfig* item);
bool GetUsePerk(const IShopItemConfig* item);

// Cost cells.
/// Warns when the panel or the template is missing.
bool CanPopulateCostCell(const Node* costPanel, const Template& cellPrefab);

/// Makes a `Cell` from `cellPrefab` in `costPanel` and populates it; null without the panel, the template or the
/// data.
template <class Cell, class Data>
Cell* PopulateCostCell(Node* costPanel, const Template& cellPrefab, std::shared_ptr<Data> cellData) {
    if (!CanPopulateCostCell(costPanel, cellPrefab) || !cellData)
        return nullptr;
    Cell* cell = cellPrefab.Instantiate<Cell>(costPanel);
    if (cell)
        cell->Populate(std::move(cellData));
    return cell;
}

template <class Cell, class Data>
bool TryPopulateCostCell(Node* costPanel, const Template& cellPrefab, std::shared_ptr<Data> cellData, Cell*& cell) {
    cell = PopulateCostCell<Cell>(costPanel, cellPrefab, std::move(cellData));
    return cell != nullptr;
}

} // namespace ShopItemUIHelper
