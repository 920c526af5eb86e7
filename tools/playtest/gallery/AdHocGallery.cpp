// The ad-hoc offers: their dialogs in each state, and the board with a button and a pigeon in flight.
#include "ads/adhoc/AdHocGameboardLocators.h"
#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/adhoc/config/AdHocTradeOfferConfig.h"
#include "ads/adhoc/views/AdHocAdGameboardButton.h"
#include "ads/adhoc/views/AdHocSoftCurrencyConfirmDialog.h"
#include "ads/adhoc/views/AdHocTradeGameboardButton.h"
#include "ads/adhoc/views/AdHocUpgradeCurrencyConfirmDialog.h"
#include "content/pools/AssetPoolManager.h"
#include "content/text/LocalizationManager.h"
#include "playtest/gallery/Gallery.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/ResourceReward.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "ui/core/ViewManager.h"
#include "ui/doobers/InteractableDoober.h"

namespace {

// Sets every subscription of the group alike and keeps no record of what was there: letting go
// leaves them inactive even if one was active before.
void HoldSkipAds(bool held) {
    SubscriptionManager& subscriptions = SubscriptionManager::instance();
    for (const auto& config : subscriptions.GetSubscriptionConfigs())
        if (config->subscriptionGroup == "SkipAds")
            subscriptions.GetSubscription(*config, true)->isActive = held;
}

// Takes the game, which it does not use, so that it can be passed as an entry's second function.
void LetSkipAdsGo(Playtest&) {
    HoldSkipAds(false);
}

template <class T>
T* OnBoard(Playtest& game) {
    // Inactive nodes are searched too, as a place need not be showing anything yet; callers skip
    // the place when the result is null.
    return game.scene().root().GetComponentInChildren<T>(Include::Inactive);
}

template <class T>
std::shared_ptr<T> Offer(std::string_view name) {
    // Null when the offer found is not a T.
    return std::dynamic_pointer_cast<T>(AdHocRewardManager::instance().GetOffer(std::string(name)));
}

/// The board's video button, tapped. Each place is emptied first, as the game may have filled it already.
void TapVideoButton(Playtest& game) {
    if (auto* place = OnBoard<AdHocAdGameboardLocator>(game)) {
        // The click has to come after Populate, which hands over the offer, and before the last
        // Deactivate, which clears the place again once the click has been handled.
        place->Deactivate();
        place->Populate(Offer<IVideoOfferConfig>(AdHocRewardManager::AD_HOC_AD_OFFER_BASE_NAME));
        if (place->button)
            place->button->OnClick();
        place->Deactivate();
    }
}

/// The dialog that follows a tap on the white pigeon, which dropped 1,200 gold.
void OpenPigeonDialog(Playtest& game) {
    // The dialog is handed a pigeon as if one had been tapped, but this one only stands in for it:
    // a pooled asset, made inactive at once and given back after Populate has had it.
    Node* pigeon = AssetPoolManager::instance().LoadAsset("AdHoc_Pigeon_White");
    pigeon->SetParent(&game.scene().root());
    pigeon->SetActive(false);
    auto options = std::make_shared<AdHocSoftCurrencyConfirmDialog::Options>();
    options->titleText = LocalizationManager::instance().GetText("ConfirmMessage_ViewAdHocSoftCurrencyAdTitle");
    options->closeButtonVisible = true;
    options->cancelButtonVisible = true;
    AdHocVideoDialogOptions::FillAcceptButton(*options, options->showGoVIPButton);
    auto* dialog = ViewManager::instance().StackDialog<AdHocSoftCurrencyConfirmDialog>(false);
    dialog->Populate(options, {std::make_shared<ResourceReward>("Points", 1200)},
                     Offer<IVideoOfferConfig>("AdHocSoftCurrencyFlyoverVideo"),
                     pigeon->GetComponent<InteractableDoober>());
    AssetPoolManager::instance().ReleaseAsset(pigeon);
    game.Wait(0.5);
}

const GalleryEntry UPGRADE_CURRENCY("AdHocUpgradeCurrencyConfirmDialog", [](Playtest& game) { TapVideoButton(game); });

const GalleryEntry UPGRADE_CURRENCY_SKIP_ADS(
    "AdHocUpgradeCurrencyConfirmDialog_SkipAds",
    [](Playtest& game) {
        // Held before the tap, since the click is what leads to the dialog; the second function
        // lets it go for the entries that follow.
        HoldSkipAds(true);
        TapVideoButton(game);
    },
    LetSkipAdsGo);

const GalleryEntry PIGEON_OFFER("AdHocSoftCurrencyConfirmDialog", OpenPigeonDialog);

/// After the video, counted up to the doubled amount.
const GalleryEntry PIGEON_RESULT(
    "AdHocSoftCurrencyConfirmDialog_Result",
    [](Playtest& game) {
        HoldSkipAds(true);
        OpenPigeonDialog(game);
        // The cast also covers no dialog at all, or another one on top: then nothing is accepted.
        if (auto* dialog = dynamic_cast<AdHocSoftCurrencyConfirmDialog*>(ViewManager::instance().activeDialog()))
            dialog->OnAcceptButtonClick();
        game.Wait(0.5);
    },
    LetSkipAdsGo);

/// Bram holds cards enough to spare five.
const GalleryEntry TRADE("AdHocTradeConfirmDialog", [](Playtest& game) {
    WorkerManager& workers = WorkerManager::instance();
    // Runs before the trade offer is populated, so the cards are already there. The first
    // configured worker gets them: 40 less the five traded would leave 35. No second function puts
    // the level or the cards back, so they stay as set here.
    if (!workers.workerConfigs().empty()) {
        const std::string& worker = workers.workerConfigs().front()->name;
        workers.SetWorkerLevel(worker, 1);
        workers.SetWorkerCards(worker, 40);
    }
    if (auto* place = OnBoard<AdHocTradeGameboardLocator>(game)) {
        place->Deactivate();
        place->Populate(Offer<AdHocTradeOfferConfig>(AdHocRewardManager::AD_HOC_TRADE_OFFER_NAME));
        if (place->button)
            place->button->OnClick();
        place->Deactivate();
    }
    game.Wait(0.5);
});

/// Both buttons out, and the pigeon half way across.
const GalleryEntry BOARD(
    "Gameboard_AdHocOffers",
    [](Playtest& game) {
        // Unlike the entries that click a button, this one leaves both places filled for the
        // picture, and its second function empties them.
        if (auto* place = OnBoard<AdHocAdGameboardLocator>(game)) {
            place->Deactivate();
            place->Populate(Offer<IVideoOfferConfig>(AdHocRewardManager::AD_HOC_AD_OFFER_BASE_NAME));
        }
        if (auto* place = OnBoard<AdHocTradeGameboardLocator>(game)) {
            place->Deactivate();
            place->Populate(Offer<AdHocTradeOfferConfig>(AdHocRewardManager::AD_HOC_TRADE_OFFER_NAME));
        }
        ViewManager& views = ViewManager::instance();
        views.AddFlyoverDoobers(
            "AdHoc_Pigeon", 1,
            AdHocRewardManager::instance().GetOffer(std::string(AdHocRewardManager::AD_HOC_FLYOVER_OFFER_NAME)));
        // The wait decides how far the pigeon has flown. The call with false comes after it, so
        // that it acts on a pigeon already in flight.
        game.Wait(7);
        views.PlayAllInteractableDooberMoveAnimations(false);
    },
    [](Playtest& game) {
        // The places are looked up again, as the two functions share nothing but the game.
        if (auto* place = OnBoard<AdHocAdGameboardLocator>(game))
            place->Deactivate();
        if (auto* place = OnBoard<AdHocTradeGameboardLocator>(game))
            place->Deactivate();
        ViewManager::instance().DismissAllInteractiveDoobers();
        game.Step();
    });

} // namespace
