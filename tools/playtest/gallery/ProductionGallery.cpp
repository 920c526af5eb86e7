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

ResourceAmounts Times(const ResourceAmounts& amounts, double factor) {
    ResourceAmounts times;
    for (const auto& [resource, amount] : amounts)
        times[resource] = amount * factor;
    return times;
}

/// Past the helper, which refuses during the first tutorials; the video's button as an absence offers it.
WelcomeBackDialog* Welcome(ResourceAmounts earned,
                           decltype(ProductionMultiplierButton::Options::callback) paid = nullptr) {
    auto options = std::make_shared<WelcomeBackDialog::Options>(WelcomeBackDialog::Options{
        .offlineTime = TIME_AWAY, .resourcesEarned = std::move(earned), .closeButtonVisible = true});
    options->paid.callback = std::move(paid);
    options->video.text = LocalizationManager::instance().GetText("WatchAd");
    options->video.iconSprite = SpriteManager::instance().LoadPrefixedSprite("ButtonIcon_", "WatchAd");
    return DialogHelper::Display<WelcomeBackDialog>(false, std::move(options));
}

void HandTheTownBack(Playtest& game) {
    RunTownByItself(game, false);
}

const GalleryEntry
    WELCOME("WelcomeBackDialog", [](Playtest& game) { Welcome(EarnedWhileAway(game, TIME_AWAY)); }, HandTheTownBack);
/// A town that nothing runs in earns nothing while the player is away.
const GalleryEntry WELCOME_MANUAL("WelcomeBackDialog_Manual", [](Playtest&) { Welcome({{ResourceName::POINTS, 0}}); });

/// Asked from the welcome back's x3 button, at that button's price: the paid offer's callback grants nothing here.
const GalleryEntry MULTIPLY(
    "ResourceConsumptionConfirmationDialog",
    [](Playtest& game) {
        auto* welcome =
            Welcome(EarnedWhileAway(game, TIME_AWAY), [](int, const std::shared_ptr<ICost>&) { return false; });
        if (welcome)
            welcome->OnSecondProductionMultiplierButtonClick();
    },
    HandTheTownBack);

const GalleryEntry RETURN(
    "ReturnFromOfflineNarratorDialog",
    [](Playtest& game) {
        const ResourceAmounts earned = EarnedWhileAway(game, TIME_AWAY);
        DialogHelper::Display<ReturnFromOfflineNarratorDialog>(false, TIME_AWAY, earned, true, Times(earned, 2));
    },
    HandTheTownBack);

} // namespace
