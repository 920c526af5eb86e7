// The item cells of the shipped gacha boxes: every rarity, some copies pulled and some items all pulled.
#include "ads/gacha/GachaBoxManager.h"
#include "ads/gacha/views/GachaBoxItemCell.h"
#include "engine/assets/AssetSource.h"
#include "playtest/gallery/Gallery.h"
#include "ui/core/ViewManager.h"

namespace {

constexpr const char* SHEET = R"({ "name": "GachaBoxItemSheet", "style": "ScreenBackground",
  "Canvas": { "sortingLayer": "UI - Dialog" },
  "children": [
    { "name": "Parchment", "style": "DialogBody", "size": [1000, 1500], "children": [
      { "name": "Grid", "anchor": "stretch", "margin": [30, 40, 30, 40],
        "GridLayout": { "cellSize": [260, 440], "spacing": [40, 32], "columns": 3 },
        "GachaBoxItemCellLayout": { "layoutGroup": "#Grid", "cellPrefab": "GachaBoxItemCell" } } ] } ] })";

Ref<Node> sheet;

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

void ShowSheet(Playtest& game, const std::vector<Box>& boxes) {
    Service<Assets>().AddSource(
        std::make_shared<MemorySource>(MemorySource::Files{{"views/GachaBoxItemSheet.json", SHEET}}));
    ViewManager& views = ViewManager::instance();
    sheet = Template::Find("GachaBoxItemSheet").Instantiate(&views.canvasPanel()->node());
    // The landscape screen is not tall enough for three rows at full size.
    if (views.canvasType() == CanvasType::Landscape)
        if (Node* parchment = sheet->FindChild("Parchment"))
            parchment->SetScale(0.64f);
    GachaBoxItemCellLayout::DataList cells;
    for (const auto& [name, pulled] : boxes)
        SetPulled(name, pulled, cells);
    sheet->GetComponentInChildren<GachaBoxItemCellLayout>()->PopulateCells(cells, false);
    game.Wait(1);
}

void TakeSheetDown(Playtest& game) {
    sheet->Destroy();
    game.Wait(1);
}

const GalleryEntry ITEM_CELLS(
    "GachaBoxItemCells",
    [](Playtest& game) { ShowSheet(game, {{"MerchantChest", {2, 4, 0, 1, 0}}, {"RoyalHoard", {5, 1, 0}}}); },
    TakeSheetDown);

/// The cards of any worker of a rarity, beside the town's bread.
const GalleryEntry HARVEST_CELLS(
    "GachaBoxItemCells_Harvest", [](Playtest& game) { ShowSheet(game, {{"HarvestCrate", {3, 2, 1, 0}}}); },
    TakeSheetDown);

} // namespace
