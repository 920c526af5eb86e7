/*
 * Opens the inventory on small configured item lists and checks which cards it shows, how new
 * items are marked and how a resource cell keeps up with its amount. Configuration and platform
 * are set before Launch(), and items are added after it. Open() then stacks the dialog and waits
 * for it.
 */
#include "engine/widgets/Label.h"
#include "playtest/Sight.h"
#include "state/items/ItemManager.h"
#include "state/resources/ResourceManager.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"
#include "ui/inventory/InventoryDialog.h"
#include "ui/inventory/ResourceCell.h"
#include "ui/notices/NotificationDotUtil.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

using namespace testing;

namespace {

class InventoryTest : public GameTest {
protected:
    // The half second lets the dialog fill its cells before they are read. The reference is good
    // for as long as the dialog stays open.
    InventoryDialog& Open() {
        InventoryDialog* dialog = ViewManager::instance().StackDialog<InventoryDialog>(false);
        game().Wait(0.5);
        return *dialog;
    }
};

TEST_F(InventoryTest, ListsWhatIsHeldOrAlwaysVisible) {
    // Three reasons meet here: GuildCharter is shown with none held because it is always visible,
    // Unowned is left out because none is held, and Nail is left out although one is held, being
    // of type Crafted.
    SetConfig("ItemsConfig",
              R"({"items": [{"name": "GuildCharter", "type": "Simple", "limit": 5, "alwaysVisible": true},
        {"name": "Unowned", "type": "Simple"}, {"name": "Nail", "type": "Crafted"}]})");
    Launch();
    ItemManager::instance().AddItem("Nail");
    InventoryDialog& dialog = Open();
    ASSERT_THAT(dialog.GetCellIds(), ElementsAre("GuildCharter"));
    // The text is the amount held, then the limit: none of 5.
    EXPECT_EQ(dialog.GetCell(0)->As<ItemInventoryCell>()->countText->text, "0 / 5");

    game().Tap("InfoButton");
    game().Wait(0.5);
    EXPECT_THAT(Sight::VisibleLabels(), Contains(testing::Field(&Label::text, HasSubstr("signs in"))));
}

TEST_F(InventoryTest, ANewItemShowsItsDotsUntilItWasSeenOnce) {
    Launch();
    ItemManager::instance().AddItem("GuildCharter");
    const auto& badge = Node::Create("InventoryButton").AddComponent<InventoryButtonNotificationDot>();
    // The badge does not follow the new item at once, so the wait gives it time to look again.
    game().Wait(5.5);
    EXPECT_TRUE(badge.displayRedDot());

    // The first opening still marks the cell as new and the second no longer does. The badge is
    // already cleared after the first, since opening the list counts as having seen the item.
    for (const bool isNew : {true, false}) {
        InventoryDialog& dialog = Open();
        EXPECT_EQ(NotificationDotUtil::HasVisibleNotificationDot(&dialog.GetCell("GuildCharter")->node()), isNew);
        dialog.Close();
        game().Wait(0.5);
        EXPECT_FALSE(badge.displayRedDot());
    }
}

TEST_F(InventoryTest, AResourceCellFollowsItsOwnResource) {
    // Gives the new user 5 Premium to start with, which has to be in place before the launch.
    PatchConfig("SessionConfig", R"({"defaultUser": {"resources": {"Premium": 5}}})");
    Launch();
    auto& layout = Node::Create("Wallet").AddComponent<ResourceCellLayout>();
    layout.layoutGroup = &layout.node();
    layout.cellPrefab = Template::Find("ResourceCell");
    std::string clicked;
    layout.PopulateCells({"Premium"}, [&](ResourceCell& cell) { clicked = cell.resourceName; });
    ResourceCell& cell = *layout.GetCell("Premium");
    EXPECT_EQ(cell.iconAndAmount->labelText(), "5");

    // Both amounts change in one call. The cell must end at 5 + 7 = 12 and take nothing from the
    // 100 Points; the 3 s let its label catch up.
    ResourceManager::instance().ModifyResourceAmounts({{"Premium", 7}, {"Points", 100}});
    game().Wait(3);
    EXPECT_EQ(cell.iconAndAmount->labelText(), "12");
    cell.OnClick();
    EXPECT_EQ(clicked, "Premium");
}

// The wide screen lays the cards two to a row: two rows, as two subscriptions and the guild charter take, show whole as
// the list opens.
TEST_F(InventoryTest, InLandscapeTwoRowsOfCardsShowWhole) {
    // The wide layout depends on the platform, which must be chosen before the launch.
    options.game.platform = Platform::Web;
    SetConfig("ItemsConfig", R"({"items": [{"name": "A", "type": "Simple", "alwaysVisible": true},
        {"name": "B", "type": "Simple", "alwaysVisible": true}, {"name": "C", "type": "Simple", "alwaysVisible": true},
        {"name": "D", "type": "Simple", "alwaysVisible": true}]})");
    Launch();
    InventoryDialog& dialog = Open();
    game().Wait(1);
    ASSERT_EQ(dialog.GetCellIds().size(), 4u);
    // The grandparent of a cell is the area through which the list is seen. Each card must lie
    // within its upper and lower edges, with half a unit allowed for rounding.
    const Rect shown = dialog.GetCell(0)->node().parent()->parent()->worldBounds();
    for (const std::string& id : dialog.GetCellIds()) {
        const Rect card = dialog.GetCell(id)->node().worldBounds();
        EXPECT_TRUE(card.y >= shown.y - 0.5f && card.max().y <= shown.max().y + 0.5f) << id;
    }
}

} // namespace
