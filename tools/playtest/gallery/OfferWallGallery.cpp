// The stackable ad bonus's dialog as it opens, while the bonus runs and once it is full, and the offer wall's alert.
#include "ads/offerwall/OfferWallManager.h"
#include "ads/stackable/StackableAdsDialog.h"
#include "platform/LocalServices.h"
#include "playtest/gallery/Gallery.h"
#include "production/boosts/AbilityManager.h"

namespace {

void ShowWithBonus(int seconds) {
    AbilityManager& abilities = AbilityManager::instance();
    abilities.DeactivateAbility(StackableAdsDialog::ABILITY_NAME);
    if (seconds > 0)
        abilities.ActivateAbility(StackableAdsDialog::ABILITY_NAME, seconds);
    DialogHelper::DisplayStackableAdsDialog(seconds > 0, false);
}

void EndBonus(Playtest&) {
    AbilityManager::instance().DeactivateAbility(StackableAdsDialog::ABILITY_NAME);
}

const GalleryEntry STACKABLE("StackableAdsDialog", [](Playtest&) { ShowWithBonus(0); });

const GalleryEntry STACKABLE_RUNNING(
    "StackableAdsDialog_Running",
    [](Playtest& game) {
        ShowWithBonus(5000);
        game.Wait(1.2);
    },
    EndBonus);

const GalleryEntry STACKABLE_FULL(
    "StackableAdsDialog_Full",
    [](Playtest& game) {
        ShowWithBonus(AbilityManager::instance().GetMaxDuration(StackableAdsDialog::ABILITY_NAME));
        game.Wait(1.2);
    },
    EndBonus);

/// The word after the wall closed with nothing earned yet.
const GalleryEntry OFFER_WALL_DELAY("OfferWall_CreditDelay", [](Playtest& game) {
    OfferWallManager::instance().DisplayOfferWall("Gallery");
    game.Wait(0.5);
    game.Tap("LocalOfferWall/Close");
    game.Wait(0.5);
});

} // namespace
