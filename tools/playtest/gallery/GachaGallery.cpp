// The item cells of the shipped gacha boxes: every rarity, some copies pulled and some items all pulled.
#include "ads/gacha/GachaBoxManager.h"
#include "ads/gacha/views/GachaBoxItemCell.h"
#include "playtest/gallery/Gallery.h"

namespace {

constexpr const char* SHEET = R"({ "name": "GachaBoxItemSheet", "style": "ScreenBackground",
  "Canvas": { "sortingLayer": "UI - Dialog" },
  "children": [
    { "name": "Parchment", "style": "DialogBody", "size": [1000, 1500], "children": [
      { "name": "Grid", "anchor": "stretch", "margin": [30, 40, 30, 40],
        "GridLayout": { "cellSize": [260, 440], "spacing": [40, 32], "columns": 3 },
        "GachaBoxItemCellLayout": { "layoutGroup": "#Grid", "cellPrefab": "GachaBoxItemCell" } } ] } ] })";

/// Across the landscape screen: two rows of as many cards as fit.
constexpr const char* LANDSCAPE = R"({ "template": "GachaBoxItemSheet",
  "overrides": { "Parchment": { "size": [1840, 1010] }, "Grid": { "GridLayout": { "columns": 0 } } } })";

/// So many copies of each item pulled, in the order of the box's items.
void SetPulled(const std::string& boxName, const std::vector<int>& pulled, GachaBoxItemCellLayout::DataList& cells) {
    GachaBoxManager& gacha = GachaBoxManager::instance();
    const auto box = gacha.GetGachaBoxConfig(boxName);
    const auto model = gacha.GetGachaBox(boxName);
    if (!box || !model)
        throw PlaytestError("the gallery shows the shipped box " + boxName);
    for (size_t index = 0; index < box->boxItems.size(); ++index) {
        const auto& item = box->boxItems[index];
        model->SetGachaBoxItemPullCount(item->name, index < pulled.size() ? pulled[index] : 0);
        auto cell = std::make_shared<GachaBoxItemCellData>();
        cell->gachaBoxName = boxName;
        cell->boxItemConfig = item;
        cells.push_back(std::move(cell));
    }
}

using Box = std::pair<const char*, std::vector<int>>;

void ShowBoxes(Playtest& game, const std::vector<Box>& boxes) {
    Node& sheet = ShowSheet("GachaBoxItemSheet", SHEET, LANDSCAPE);
    GachaBoxItemCellLayout::DataList cells;
    for (const auto& [name, pulled] : boxes)
        SetPulled(name, pulled, cells);
    sheet.GetComponentInChildren<GachaBoxItemCellLayout>()->PopulateCells(cells, false);
    game.Wait(1);
}

const GalleryEntry ITEM_CELLS(
    "GachaBoxItemCells",
    [](Playtest& game) { ShowBoxes(game, {{"MerchantChest", {2, 4, 0, 1, 0}}, {"RoyalHoard", {5, 1, 0}}}); },
    CloseSheet);

/// The cards of any worker of a rarity, beside the town's bread.
const GalleryEntry HARVEST_CELLS(
    "GachaBoxItemCells_Harvest", [](Playtest& game) { ShowBoxes(game, {{"HarvestCrate", {3, 2, 1, 0}}}); }, CloseSheet);

} // namespace
