// The dialogs of absences and time warps.
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "playtest/gallery/Gallery.h"
#include "production/idle/IdleManager.h"
#include "production/idle/dialogs/EarningsNarratorDialogs.h"
#include "production/idle/dialogs/WelcomeBackDialog.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

constexpr int TIME_AWAY = 8 * 3600 + 754;
constexpr double EARNED = 4'825'000;

ResourceAmounts Points(double amount) {
    return {{ResourceName::POINTS, amount}};
}

/// Past the helper, which refuses during the first tutorials; the video's button as an absence offers it.
WelcomeBackDialog* Welcome(double earned, decltype(ProductionMultiplierButton::Options::callback) paid = nullptr) {
    auto options = std::make_shared<WelcomeBackDialog::Options>(WelcomeBackDialog::Options{
        .offlineTime = TIME_AWAY, .resourcesEarned = Points(earned), .closeButtonVisible = true});
    options->paid.callback = std::move(paid);
    options->video.text = LocalizationManager::instance().GetText("WatchAd");
    options->video.iconSprite = SpriteManager::instance().LoadPrefixedSprite("ButtonIcon_", "WatchAd");
    return DialogHelper::Display<WelcomeBackDialog>(false, std::move(options));
}

const GalleryEntry WELCOME("WelcomeBackDialog", [](Playtest&) { Welcome(EARNED); });
const GalleryEntry WELCOME_MANUAL("WelcomeBackDialog_Manual", [](Playtest&) { Welcome(0); });

/// Asked from the welcome back's x3 button, at that button's price: the paid offer's callback grants nothing here.
const GalleryEntry MULTIPLY("ResourceConsumptionConfirmationDialog", [](Playtest&) {
    auto* welcome = Welcome(EARNED, [](int, const std::shared_ptr<ICost>&) { return false; });
    if (welcome)
        welcome->OnSecondProductionMultiplierButtonClick();
});

const GalleryEntry RETURN("ReturnFromOfflineNarratorDialog", [](Playtest&) {
    DialogHelper::Display<ReturnFromOfflineNarratorDialog>(false, TIME_AWAY, Points(EARNED), true, Points(2 * EARNED));
});

} // namespace
