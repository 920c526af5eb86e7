// The chest, its cards and its summary, and the merchant's receipt.
#include "playtest/gallery/Gallery.h"
#include "progression/cards/RandomWorkerCardRewards.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/loot/LootManager.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "rewards/views/RewardsNarratorDialog.h"

namespace {

// Applies the rewards for real and returns what was applied, so the dialogs show what the town
// received and not merely what was asked for.
Rewards Grant(const Rewards& rewards) {
    return RewardHelper::GetAppliedRewards(RewardHelper::ApplyRewards(rewards));
}

std::shared_ptr<IReward> Resource(const char* name, double amount) {
    return std::make_shared<ResourceReward>(name, amount);
}

// Names a rarity and a count but no worker, so the caller cannot tell beforehand whose cards the
// picture will show.
std::shared_ptr<IReward> Cards(WorkerRarity rarity, int count) {
    return std::make_shared<WorkerRarityCardReward>(rarity, count);
}

/// Returns with the first card out. The cards it grants are taken back when the picture closes.
void OpenChest(Playtest& game, const Rewards& rewards) {
    // Must come before Grant, which changes the workers' cards; afterwards there would be no
    // earlier state left to keep.
    KeepTheWorkers(true);
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = Grant(rewards);
    options->chestPrefab = LootManager::instance().GetPrestigeChestPrefab();
    DialogHelper::DisplayRewardConfirmDialog(options);
    game.Wait(2.6);
}

// The other half of the call in OpenChest and in the receipt: each entry that switches the keeping
// on needs this as its undo.
void GiveTheCardsBack(Playtest&) {
    KeepTheWorkers(false);
}

// Grants no cards, yet still needs the undo, because OpenChest switches the keeping on for any
// rewards.
const GalleryEntry RESOURCE(
    "RewardsConfirmDialog", [](Playtest& game) { OpenChest(game, {Resource("Workers", 120)}); }, GiveTheCardsBack);

const GalleryEntry WORKER(
    "RewardsConfirmDialog_Worker",
    [](Playtest& game) { OpenChest(game, {Cards(WorkerRarity::Epic, 3), Cards(WorkerRarity::Common, 12)}); },
    GiveTheCardsBack);

const GalleryEntry SUMMARY(
    "RewardsConfirmDialog_Summary",
    [](Playtest& game) {
        OpenChest(game, {Resource("Premium", 25), Resource("Workers", 340), Cards(WorkerRarity::Common, 24),
                         Cards(WorkerRarity::Rare, 8), Cards(WorkerRarity::Legendary, 1)});
        // Tapped once OpenChest has returned with the first card out, which leads to the summary
        // without turning the other four rewards one by one.
        game.Tap("ClaimAllButton");
        game.Wait(1);
    },
    GiveTheCardsBack);

const GalleryEntry RECEIPT(
    "RewardsNarratorDialog",
    [](Playtest&) {
        // The receipt does not pass through OpenChest, so it switches the keeping on itself, again
        // ahead of Grant.
        KeepTheWorkers(true);
        DialogHelper::DisplayPurchaseCompleteDialog(
            Grant({Resource("Points", 4'825'000), Cards(WorkerRarity::Rare, 5)}));
    },
    GiveTheCardsBack);

} // namespace
