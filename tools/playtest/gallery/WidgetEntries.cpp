/*
 * Registers gallery pictures of the game's small interface parts: bars, cells, tabs, counters,
 * toasts, a tooltip and the navigation bar. For the two sheet pictures, an entry shows a layout
 * written as JSON, keeps its root in the shared `sheet`, and then the Fill functions find the
 * parts by node name and give them sample data. The sheet therefore has to be set before any of
 * those functions run. The notices and the navigation bar need no sheet, as they are shown on the
 * game's own canvas. Each entry pairs its setup with a step that clears the picture away.
 */
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "framework/util/StringUtil.h"
#include "playtest/gallery/Gallery.h"
#include "rewards/ResourceReward.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/views/AmountCells.h"
#include "state/resources/ResourceManager.h"
#include "ui/cells/ButtonIconLabelCell.h"
#include "ui/cells/IconAndAmountCell.h"
#include "ui/cells/TabCell.h"
#include "ui/core/ViewManager.h"
#include "ui/hud/BaseFeatureButton.h"
#include "ui/hud/HUDResourcePanel.h"
#include "ui/iconized/IconizedListCell.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/notices/NotificationDotUtil.h"
#include "ui/notices/TooltipPanel.h"
#include "ui/progress/MilestoneProgressionMarkCell.h"
#include "ui/progress/ProgressBarBehaviour.h"
#include "ui/progress/RadialProgressBarBehaviour.h"
#include "ui/widgets/IconAndAmountBehaviour.h"
#include "ui/widgets/UIFlyUp.h"

namespace {

// The names here are the keys that Part() and the landscape overrides look up, so a renamed node
// must be renamed there too. The milestone marks have no name of their own and are looked up by
// that of their template.
constexpr const char* SHEET = R"({ "name": "WidgetSheet", "style": "ScreenBackground",
  "Canvas": { "sortingLayer": "UI - Dialog" },
  "children": [
    { "name": "Counter", "template": "HUDResourcePanel", "position": [-340, 640] },
    { "name": "Feature", "template": "FeatureButton", "position": [0, 640] },
    { "template": "Spinner", "position": [200, 640] },
    { "name": "Ring", "template": "RadialProgressBar", "position": [400, 640] },
    { "name": "Parchment", "style": "DialogBody", "size": [1000, 1100], "position": [0, -40], "children": [
      { "name": "Tabs", "template": "TabStrip", "position": [0, 440] },
      { "name": "Little", "template": "ProgressBar", "position": [-220, 330], "width": 400 },
      { "name": "Most", "template": "ProgressBar", "position": [220, 330], "width": 400 },
      { "name": "Marked", "template": "Bar", "position": [0, 260], "width": 840, "children": [{ "template": "MilestoneMarks" }] },
      { "name": "Card", "template": "ButtonIconLabelCell", "position": [-300, 70] },
      { "name": "Amount", "template": "IconAndAmountCell", "position": [20, 70] },
      { "name": "Sparks", "position": [320, 70],
        "ParticleSystem": { "sprite": "Particle_Star", "loop": true, "rate": 16, "speed": [60, 120], "spin": [-90, 90] } },
      { "name": "List", "template": "IconizedList", "position": [0, -200] },
      { "name": "Shiny", "template": "ButtonGreen", "position": [0, -410], "ButtonShimmer": {},
        "overrides": { "Label": { "LocalizeText": { "localizationKey": "Accept" } } } } ] } ] })";

/// Across the landscape screen: the counter, the buttons and the ring beside the parchment.
constexpr const char* LANDSCAPE = R"({ "template": "WidgetSheet",
  "overrides": {
    "Counter": { "position": [-620, 320] },
    "Feature": { "position": [-720, 80] },
    "Spinner": { "position": [-520, 80] },
    "Ring": { "position": [-620, -160] },
    "Parchment": { "size": [1000, 1040], "position": [300, 0] } } })";

/// The small cards of a reward or a price, as the lists of rewards and costs lay them out.
constexpr const char* AMOUNTS = R"({ "name": "AmountSheet", "style": "ScreenBackground",
  "Canvas": { "sortingLayer": "UI - Dialog" },
  "children": [
    { "name": "Parchment", "style": "DialogBody", "size": [1000, 420], "children": [
      { "name": "Plain", "template": "IconAndLabelCell", "position": [-360, 0] },
      { "name": "Reward", "template": "RewardCountCell", "position": [-120, 0] },
      { "name": "Enough", "template": "CostCountCell", "position": [120, 0] },
      { "name": "Short", "template": "CostCountCell", "position": [360, 0] } ] } ] })";

// Root of the sheet on show, replaced by each entry that shows one. Part() searches under it and
// FillCells() hangs its tab panels on it.
Ref<Node> sheet;

/// The samples are the game's own texts, so that each language shows whether they fit.
std::string Text(std::string_view key, const Replacements& replacements = {}) {
    return LocalizationManager::instance().GetText(key, replacements);
}

/// A card shows an amount over the name of what it gives.
std::string GiftName() {
    return LocalizationManager::instance().GetResourceName("Workers");
}

// The seconds become a localized duration first, which then fills the placeholder in the
// translated sentence; 4 * 3600 gives the text for four hours.
std::string TimeLeft(int seconds) {
    return Text("BonusTimeRemaining", {{"formattedTime", LocalizationManager::instance().FormatTime(seconds)}});
}

// Finds a node by name under the current sheet and returns its component of type T. The sheet must
// be set, the name must be in its layout, and the node must carry a T.
template <class T>
T& Part(std::string_view name) {
    return *Ref(sheet->FindDescendant(name)->GetComponent<T>());
}

Sprite Art(std::string_view key) {
    return Service<Assets>().FindSprite(key);
}

// Works for any data type with these three fields. The tab and button cells pass their own type
// and set what is particular to them, such as a panel or a click event, on the result.
template <class Data = IconAndLabelCellData>
std::shared_ptr<Data> Labelled(std::string_view icon, std::string label, std::string subLabel = {}) {
    auto data = std::make_shared<Data>();
    data->iconSprite = Art(icon);
    data->labelText = std::move(label);
    data->subLabelText = std::move(subLabel);
    return data;
}

// The maximum goes in before the value, so that 7 of 10 is never set against an earlier range.
void SetProgress(BaseProgressBarBehaviour& bar, double value, double most) {
    bar.SetMaxValue(most);
    bar.SetTweenValue(value);
}

// The samples cover a nearly empty bar, 1 of 40 or 2.5%, one at 70%, and a ring two thirds full.
void FillBars() {
    SetProgress(Part<ProgressBarBehaviour>("Little"), 1, 40);
    SetProgress(Part<ProgressBarBehaviour>("Most"), 7, 10);
    SetProgress(Part<RadialProgressBarBehaviour>("Ring"), 2, 3);
    Part<RadialProgressBarBehaviour>("Ring").SetIconSprite(Art("Icon_Clock"));

    // Five marks with indices 0 to 4. The bar beneath them is given no progress here.
    MilestoneProgressionMarkCellLayout::DataList marks;
    for (int index = 0; index < 5; ++index)
        marks.emplace_back(std::make_shared<MilestoneProgressionMarkCellData>())->index = index;
    Part<MilestoneProgressionMarkCellLayout>("MilestoneMarks").PopulateCells(marks);
}

void FillCells() {
    const auto tab = [](std::string_view icon, std::string label) {
        auto data = Labelled<TabCell::CellData>(icon, std::move(label));
        // Each tab gets an empty panel of its own under the sheet. All of them are named "Panel",
        // so a lookup by that name can't tell them apart.
        data->panel = &Node::Create("Panel", sheet);
        return data;
    };
    TabCellLayout& tabs = Part<TabCellLayout>("Tabs");
    tabs.PopulateCells({tab("Icon_Quest", Text("TrophyTierCell_Quests")),
                        tab("Icon_Trophy1", Text("DialogTitle_TrophiesDialog_Trophy")),
                        tab("", Text("DialogTitle_TrophiesDialog_Daily"))});
    // Selects the first tab, which has to exist by now, hence after the cells are populated.
    tabs.SetTabIndex(0);

    const auto card = Labelled<ButtonIconLabelCell::CellData>("Icon_Gift", StringUtil::Abbreviate(2500), GiftName());
    card->clickEvent = [](ButtonIconLabelCell& cell) { cell.TweenIcon(); };
    Part<ButtonIconLabelCell>("Card").Populate(card);

    const auto amount = std::make_shared<IconAndAmountCellData>();
    amount->icon = Art("ResourceIcon_Premium");
    // Handed over as a plain number, unlike the card above, whose amount is already shortened to
    // text.
    amount->amount = 12500;
    Part<IconAndAmountCell>("Amount").Populate(amount);

    // One row with a time left and one without, to show both forms of the cell.
    Part<IconizedListCellLayout>("List").PopulateCells(
        {std::make_shared<IconizedListCellData>(Art("Icon_Profit"), Text("ItemName_AdInvestmentBonus"),
                                                TimeLeft(4 * 3600)),
         std::make_shared<IconizedListCellData>(Art("ResourceIcon_Points"), StringUtil::Abbreviate(150000))});
}

void FillHud() {
    HUDResourcePanel& counter = Part<HUDResourcePanel>("Counter");
    counter.Populate("Points", "");
    counter.SetAddResourceButtonActive(true);
    // Writes a nine-digit sample to the label alone, without touching the player's points. It
    // follows Populate() so that the sample is the amount left showing.
    counter.resourceLabel->RefreshAmount(123456789);

    BaseFeatureButton& feature = Part<BaseFeatureButton>("Feature");
    feature.Populate(Art("Icon_Automation"), Text("Expedition_Button"));
    // Turns on all three dot colours on the same button, so that one picture shows them together.
    for (const char* dot :
         {NotificationDotUtil::RED_DOT, NotificationDotUtil::YELLOW_DOT, NotificationDotUtil::GREEN_DOT})
        NotificationDotUtil::SetNotificationDotVisibility(&feature.node(), true, dot);
}

void FillAmounts() {
    Part<IconAndLabelCell>("Plain").Populate(Labelled("Icon_Gift", StringUtil::Abbreviate(2500), GiftName()));

    auto reward = std::make_shared<RewardCountCell::CellData>();
    reward->reward = std::make_shared<ResourceReward>("Premium", 25);
    reward->applicationCount = 2;
    Part<RewardCountCell>("Reward").Populate(reward);

    // The player holds enough gems for the first price and too few for the second.
    ResourceManager& resources = ResourceManager::instance();
    // Tops up only a holding below 500: 0 becomes 500 and 499 becomes 999, while 1500 stays as it
    // is. At least 500 are then held, which covers the first price of 120.
    if (resources.GetResourceAmount("Premium") < 500)
        resources.ModifyResourceAmount("Premium", 500);
    // Read after the top-up, since the price that must be out of reach is built from it.
    const double held = resources.GetResourceAmount("Premium");
    const auto price = [&](const char* cell, double amount) {
        auto cost = std::make_shared<CostCountCell::CellData>();
        cost->cost = std::make_shared<ResourceCost>("Premium", amount);
        cost->deductionCount = 1;
        Part<CostCountCell>(cell).Populate(cost);
    };
    price("Enough", 120);
    // Set relative to the holding, so it is 250 too much however many gems the player has: 500
    // held gives a price of 750.
    price("Short", held + 250);
}

const GalleryEntry WIDGETS(
    "Widgets",
    [](Playtest& game) {
        // Comes first, as the Fill functions reach their parts through this variable.
        sheet = &ShowSheet("WidgetSheet", SHEET, LANDSCAPE);
        FillBars();
        FillCells();
        FillHud();
        game.Wait(6.65); // so that the picture catches the shimmer
        // Below the parchment, or below the ring beside it.
        const bool across = ViewManager::instance().canvasType() == CanvasType::Landscape;
        // Created after the long wait, so that the bonus text is still new when the setup ends.
        // Upright, the parchment is 1100 high around y = -40 and ends at -590, so -700 lies 110
        // below it. In landscape the ring sits at (-620, -160), and the text goes 220 under its
        // centre.
        UIFlyUp::CreateAndAttachBonus(
            sheet,
            {"+25", {0.5f, 1, 0.4f}, Art("ResourceIcon_Workers"), 1.3f, across ? Vec2{-620, -380} : Vec2{-300, -700}});
    },
    CloseSheet);

const GalleryEntry AMOUNT_CELLS(
    "AmountCells",
    [](Playtest&) {
        sheet = &ShowSheet("AmountSheet", AMOUNTS);
        FillAmounts();
    },
    CloseSheet);

const GalleryEntry NOTICES(
    "Notices",
    [](Playtest&) {
        ViewManager& views = ViewManager::instance();
        views.EnqueueToaster({Text("ObjectiveTitle_Builder"),
                              Text("ObjectiveDescription_Builder", {{"requiredAmount", StringUtil::FormatInt(500)}}),
                              SpriteManager::instance().LoadSprite("Icon_Trophy1")});
        // The tooltip is anchored to the "Quests" node of the game's own canvas, so that node must
        // be there when this entry runs.
        views.ShowTooltip(views.canvasPanel()->node().FindDescendant("Quests"), Text("GameHelpHint_Prestige"),
                          TooltipAlignment::Bottom);
        views.AddDoobers({{DooberName::POINTS, Art("ResourceIcon_Points"), 10},
                          {DooberName::WORKERS, Art("ResourceIcon_Workers"), 10}},
                         0.15f);
    },
    [](Playtest& game) {
        // The toast is dismissed by a tap, as a player would do it, while the tooltip is hidden by
        // a direct call.
        game.Tap("Toast");
        ViewManager::instance().HideTooltip();
        game.Wait(2);
    });

// Flips the menu rather than setting it, so the result depends on the state it finds; two calls in
// a row bring it back to where it was.
void ToggleMenu(Playtest& game) {
    Ref(ViewManager::instance().canvasPanel()->node().GetComponentInChildren<NavigationBar>())->ToggleMenu();
    game.Wait(0.5);
}

// The same function sets up and clears away: the first call flips the menu for the picture and the
// second flips it back. This holds only while nothing else toggles the menu in between.
const GalleryEntry NAVIGATION("NavigationBar", ToggleMenu, ToggleMenu);

} // namespace
