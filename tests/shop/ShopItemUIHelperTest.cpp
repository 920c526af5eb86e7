/*
 * Checks what the shop tells a player about an item before it is bought: card counts by rarity,
 * countdown text, the line under the name and the preview that opens from a pack's card. The
 * fixture writes its configs while it is constructed and each test then calls Launch itself, so a
 * test that needs another pack or text row adds it ahead of that call. The crate is a bare config
 * object that shares its name, "Mixed", with the pack it stands for.
 */
#include "shop/views/ShopItemUIHelper.h"
#include "content/text/LocalizationManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/loot/LootManager.h"
#include "rewards/packs/PackRewards.h"
#include "rewards/views/RewardCell.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/views/PackRewardsPreviewDialog.h"
#include "support/GameTest.h"
#include "ui/core/CanvasPanel.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

/// A crate whose pack guarantees five cards of a rare worker, two to four more rare cards and one epic card.
class ShopItemUIHelperTest : public GameTest {
protected:
    ShopItemUIHelperTest() {
        SetConfig("WorkersConfig", R"({"workerFileNames": {"Test": false}})");
        SetConfig("workers/Test", R"([{"name": "Corin", "rarity": "Rare"}, {"name": "Bram", "rarity": "Common"}])");
        // Corin is declared rare above, so his named cards fall under the same rarity as the range
        // roll. The three rolls thus cover two rarities.
        PatchConfig("LootsConfig", R"({"packRewards": {"Mixed": {"rarity": "Epic", "guaranteedRewardRolls": [
            {"rolls": 1, "reward": {"$type": "WorkerCardReward", "workerName": "Corin", "count": 5}},
            {"rolls": 1, "reward": {"$type": "WorkerRarityRangeCardReward", "rarity": "Rare", "min": 2, "max": 4}},
            {"rolls": 1, "isFeatured": true,
             "reward": {"$type": "WorkerRarityCardReward", "rarity": "Epic", "count": 1}}]}}})");
        crate->name = "Mixed";
        crate->rarity = RewardRarity::Epic;
    }

    std::shared_ptr<PackRewardsShopItemConfig> crate = std::make_shared<PackRewardsShopItemConfig>();
};

TEST_F(ShopItemUIHelperTest, ACratesGuaranteedCardsAreSummedByRarityFromTheHighest) {
    Launch();
    const auto entries = ShopItemUIHelper::GetWorkerCardRewardDatas(crate.get());
    // Three rolls make two entries: the epic card alone, then Corin's cards together with the rare
    // range.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->labelText, "1");
    // Corin's 5 and the range's least, 2, make 7. The plus is there because the range may give up
    // to 4, which would make 9.
    EXPECT_EQ(entries[1]->labelText, "7+") << "two to four of them";
    EXPECT_TRUE(ShopItemUIHelper::GetWorkerCardRewardDatas(nullptr).empty());

    const auto featured = ShopItemUIHelper::GetFeaturePackReward(crate.get());
    ASSERT_NE(featured, nullptr);
    EXPECT_TRUE(featured->isFeatured);
    EXPECT_EQ(ShopItemUIHelper::GetRarity(crate.get()), RewardRarity::Epic);
}

TEST_F(ShopItemUIHelperTest, AnEndedCountdownIsShownOnlyWhereExpirationIsAllowed) {
    Launch();
    TimeWarpShopItemConfig warp;
    warp.name = "Warp";
    // Both calls have zero seconds left, so the flag alone decides between the expired text and an
    // empty one.
    EXPECT_EQ(ShopItemUIHelper::GetFormattedTimer(&warp, true, 0),
              LocalizationManager::instance().GetText("ShopItemTimer_Expired"));
    EXPECT_EQ(ShopItemUIHelper::GetFormattedTimer(&warp, false, 0), "");
}

TEST_F(ShopItemUIHelperTest, AnItemShowsTheLineUnderItsNameOnlyWhereItHasOne) {
    // The row is added to the shipped table's own text, so the other texts stay available. Its key
    // is "ShopItemInfo_" followed by the item's name.
    files[LocalizationManager::TABLE_FILE] =
        ReadWholeFile(ProgramFolder() / "assets" / LocalizationManager::TABLE_FILE).value() +
        "ShopItemInfo_Lantern,Burns all night,Brennt die ganze Nacht,彻夜长明\n";
    Launch();
    RewardShopItemConfig item;
    item.name = "Lantern";
    EXPECT_EQ(ShopItemUIHelper::GetInfo(&item), "Burns all night");
    // A decoration's texts are those of every decoration, and none of them has a line under the name.
    item.name = "Lantern_Brass";
    item.localizationKeyOverride = "Decoration";
    EXPECT_EQ(ShopItemUIHelper::GetInfo(&item), "");
}

TEST_F(ShopItemUIHelperTest, APacksRewardCardOpensItsPreviewWithTheCardsItSurelyHolds) {
    Launch();
    ViewManager& views = ViewManager::instance();
    auto* card = Template::Find("RewardCell").Instantiate<RewardCell>(&views.canvasPanel()->node());
    ASSERT_NE(card, nullptr);
    card->Populate(crate->GetPackRewards());
    card->OnClick();
    // The dialog is looked up half a second after the click, which gives it time to become the
    // active one.
    game().Wait(0.5);
    const auto* preview = dynamic_cast<PackRewardsPreviewDialog*>(views.activeDialog());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->packRewards, crate->GetPackRewards());
    EXPECT_TRUE(preview->workersRewardCellLayout->node().activeSelf());
    // The preview keeps Corin's own cards apart from the rare range, so it has three cells where
    // the summary by rarity has two entries.
    EXPECT_EQ(preview->workersRewardCellLayout->GetCells().size(), 3u);
    EXPECT_FALSE(preview->resourcesRewardCellLayout->node().activeSelf()) << "the pack holds no resources";
    EXPECT_TRUE(preview->chestPfxContainer->activeSelf()) << "an epic pack shows its closed chest";
    EXPECT_FALSE(preview->rewardIcon->node().activeSelf());
}

TEST_F(ShopItemUIHelperTest, SureCardsThatTheFurtherDrawsGiveAgainAreShownAsTheLeast) {
    // The sure rolls give 2 + 1 = 3 cards against a packSize of 6, and the one table for extra
    // draws holds commons. The common count can therefore grow while the rare one cannot.
    PatchConfig("LootsConfig", R"({"lootTables": [{"name": "Commons", "lootOdds": [
            {"odds": 1, "loot": {"$type": "WorkerRarityCardLoot", "rarity": "Common", "count": 2}}]}],
        "packRewards": {"Wooden": {"rarity": "Common", "packSize": 6, "resourceTracked": "WorkerCard",
            "extraRewardsLootTableName": "Commons", "guaranteedRewardRolls": [
            {"rolls": 1, "reward": {"$type": "WorkerRarityCardReward", "rarity": "Common", "count": 2}},
            {"rolls": 1, "reward": {"$type": "WorkerRarityCardReward", "rarity": "Rare", "count": 1}}]}}})");
    Launch();
    const auto* preview =
        DialogHelper::DisplayPackRewardsPreviewDialog(LootManager::instance().GetPackRewardsWithName("Wooden"));
    ASSERT_NE(preview, nullptr);
    std::vector<std::string> amounts;
    for (const RewardCell* cell : preview->workersRewardCellLayout->GetCells())
        amounts.push_back(cell->descriptionText->plainText());
    // Two commons for sure and more from the draws; the one rare comes only from the sure roll.
    EXPECT_THAT(amounts, testing::UnorderedElementsAre("2+", "1"));
    PackRewardsShopItemConfig chest;
    chest.name = "Wooden";
    // The same pack, reached through a shop item by its name, must give the same amounts as the
    // preview. Here the order is fixed, with the rare entry first.
    const auto entries = ShopItemUIHelper::GetWorkerCardRewardDatas(&chest);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->labelText, "1");
    EXPECT_EQ(entries[1]->labelText, "2+");
}

} // namespace
