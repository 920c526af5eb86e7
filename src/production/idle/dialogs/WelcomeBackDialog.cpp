/*
 * Shows what an absence earned and lets the player multiply it by a video or by paying. Populate
 * keeps the shared options, and RefreshOffers writes the active offers' multipliers and price into
 * them, where the click handlers later read them. A click passes through an optional confirmation
 * to TryClaim, which runs the caller's callback; on success the offers are dismissed, the buttons
 * refreshed and the amounts on display multiplied. DisplayWelcomeBackDialog opens the dialog or
 * fills the one already on top.
 */
#include "production/idle/dialogs/WelcomeBackDialog.h"

#include "content/assets/SpriteManager.h"
#include "content/audio/AudioManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeUtil.h"
#include "production/idle/dialogs/ResourceConsumptionConfirmationDialog.h"
#include "production/idle/dialogs/WelcomeBackOffers.h"
#include "production/investments/InvestmentManager.h"
#include "rewards/costs/ResourceCost.h"
#include "tutorials/TutorialManager.h"
#include "ui/cells/IconAndAmountCell.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(ProductionMultiplierButton, BaseBehaviour, background, icon, text, infoText);
DESCRIBE(WelcomeBackDialog, BaseDialog, messageText, offlineTimeText, earnedResourcesLayout,
         firstProductionMultiplierButton, secondProductionMultiplierButton, continueButton, claimedMultiplierContainer,
         claimedMultiplierText, characterAnimator, OnFirstProductionMultiplierButtonClick,
         OnSecondProductionMultiplierButtonClick, OnContinueButtonClick);

namespace {

constexpr Color INCREMENT_COLOR{0, 1, 0, 1};

std::string LocalizeMultiplier(std::string_view key, int multiplier) {
    return LocalizationManager::instance().GetText(key, {{"amount", std::to_string(multiplier)}});
}

// A town may lack the investment; its place in the text is then left empty.
std::string LocalizeInvestment(const std::shared_ptr<const InvestmentConfig>& investment) {
    return investment ? InvestmentManager::instance().GetLocalizedName(investment->name) : std::string();
}

} // namespace

void ProductionMultiplierButton::Populate(const Options& options) {
    // Without a sprite of its own the button keeps the background it has, whereas a missing icon
    // is hidden below.
    if (options.backgroundSprite)
        SetSprite(background, options.backgroundSprite, true);
    SetSprite(icon, options.iconSprite, true);
    SetActive(icon, options.iconSprite != nullptr, true);
    SetText(text, options.text);
    SetText(infoText, LocalizeMultiplier("WelcomeBackProductionMultiplier", options.multiplier));
}

void WelcomeBackDialog::Populate(std::shared_ptr<Options> options) {
    m_options = std::move(options);
    // m_options is already replaced here, so after a null the dialog has no options. The click
    // handlers test for that.
    if (!m_options)
        return Log::Warning("Options are null.");
    TrackNavEvent("impression");
    forceClose = m_options->forceClose;
    SetDefaultTitleText();
    SetText(offlineTimeText, LocalizationManager::instance().GetText(
                                 "WelcomeBackDiaogOfflineTime",
                                 {{"time", LocalizationManager::instance().FormatTime(m_options->offlineTime, 2)}}));

    // A zero entry gives the player a cell that reads 0 instead of an empty layout. It does not
    // count as earnings, since HasEarnings asks for more than 0. The entry is written into the
    // caller's shared options.
    if (m_options->resourcesEarned.empty())
        m_options->resourcesEarned[ResourceName::POINTS] = 0;
    PopulateEarnings();
    // The message depends on whether the absence paid anything, not on a check of the buildings'
    // automation.
    PopulateMessage(HasEarnings());
    RefreshOffers();
    // Hides the label that ShowClaimed may have turned on, since an open dialog can be populated
    // again.
    SetActive(claimedMultiplierContainer, false);
    AudioManager::instance().PlayEffect("RoosterReturn");

    SetCloseButtonActive(m_options->closeButtonVisible);
    if (!m_options->closeButtonVisible && m_options->closeButtonCallback)
        Log::Warning("Close button is invisible, but has a callback registered!");
}

void WelcomeBackDialog::PopulateEarnings() {
    IconAndAmountCellLayout::DataList cells;
    for (const auto& [resource, amount] : m_options->resourcesEarned) {
        // Negative amounts are left out, but a zero is shown; the entry added by Populate relies
        // on that.
        if (amount < 0)
            continue;
        const auto& cell = cells.emplace_back(std::make_shared<IconAndAmountCell::CellData>());
        cell->icon = SpriteManager::instance().GetResourceIcon(resource);
        cell->amount = amount;
        cell->amountIncrementColor = INCREMENT_COLOR;
        cell->tweenAmount = true;
    }
    earnedResourcesLayout->PopulateCells(cells);
}

void WelcomeBackDialog::PopulateMessage(bool automated) {
    const InvestmentManager& investments = InvestmentManager::instance();
    // The town's first building that makes goods is named as the collector and the seller are: with them it is
    // enough to earn while away.
    const InvestmentConfigs& generators = investments.GetActiveGeneratorConfigsByBoardPosition();
    // A building not yet built cannot be automated: the hint asks first for it to be built.
    const bool unbuilt =
        !generators.empty() && generators.front() && !investments.IsInvestmentUnlocked(generators.front()->name);
    // Earnings win over the other two hints. If nothing was earned and the first generator is not
    // unlocked, the key ends in _Unbuilt; with no generator at all it ends in _Manual.
    const char* hint = automated ? "_Automated" : unbuilt ? "_Unbuilt" : "_Manual";
    SetText(messageText, LocalizationManager::instance().GetPrefixedText(
                             "InfoMessage_", className() + hint,
                             {{"generator", LocalizeInvestment(generators.empty() ? nullptr : generators.front())},
                              {"collector", LocalizeInvestment(investments.GetActiveCollectorConfig())},
                              {"seller", LocalizeInvestment(investments.GetActiveSellerConfig())}}));
    // The animator is optional, unlike the labels and buttons, which are used without a test.
    if (characterAnimator)
        characterAnimator->SetTrigger(automated ? "Appear_Automated" : "Appear_Unautomated");
}

bool WelcomeBackDialog::HasEarnings() const {
    return std::ranges::any_of(m_options->resourcesEarned, [](const auto& earned) { return earned.second > 0; });
}

void WelcomeBackDialog::RefreshOffers() {
    // A town that earned nothing while away has nothing to multiply: it is only told how to earn, and the offers
    // keep their time for an absence that pays.
    const bool earned = HasEarnings();
    // Presenting an offer also starts its time, so it must not be called just to look whether an
    // offer exists.
    const auto exchange = earned ? WelcomeBackOffers::PresentExchangeOffer(m_options->offlineTime) : std::nullopt;
    if (exchange) {
        // A reference, not a copy: the click handler takes the multiplier and the cost from
        // m_options, so they have to be stored there.
        ButtonOptions& paid = m_options->paid;
        paid.multiplier = exchange->multiplier;
        paid.cost = exchange->cost;
        paid.iconSprite = paid.cost->GetIcon();
        paid.text = paid.cost->LocalizeAmount();
        secondProductionMultiplierButton->Populate(paid);
        if (!paid.callback)
            Log::Warning("Welcome Back dialog secondProductionMultiplierButtonis visible but has no callback");
    }
    const auto video = earned ? WelcomeBackOffers::PresentVideoOffer() : std::nullopt;
    if (video) {
        m_options->video.multiplier = video->multiplier;
        firstProductionMultiplierButton->Populate(m_options->video);
        if (!m_options->video.callback)
            Log::Warning("Welcome Back dialog firstProductionMultiplierButtonIconis visible but has no callback");
    }
    // Set on every refresh, so that a button whose offer is gone after a claim disappears.
    firstProductionMultiplierButton->SetActive(video.has_value());
    secondProductionMultiplierButton->SetActive(exchange.has_value());
    // The continue button stands in when there is neither offer; with an offer on show it is
    // hidden.
    SetActive(continueButton, !video && !exchange);
}

void WelcomeBackDialog::OnFirstProductionMultiplierButtonClick() {
    TrackClick("FirstProductionMultiplierButton");
    // With nothing to call, the click just closes the dialog.
    if (!m_options || !m_options->video.callback)
        return Close();
    // The options outlive the dialog, so that a video watched to its end always pays.
    const Action claim = [dialog = Ref(this), options = m_options] {
        // While the dialog lives, TryClaim also updates what it shows. Otherwise the callback is
        // run directly, and the offers are dismissed only if it succeeds. The captured options are
        // used because a later Populate may replace m_options.
        if (dialog)
            dialog->TryClaim(options->video);
        else if (options->video.callback(options->video.multiplier, options->video.cost))
            WelcomeBackOffers::DismissAll();
    };
    // RefreshOffers sets no cost for the video, so unless the caller gave one, the video starts
    // without a confirmation.
    RequestResourceConsumptionConfirmation(m_options->video, [claim] { WelcomeBackOffers::WatchVideo(claim); });
}

void WelcomeBackDialog::OnSecondProductionMultiplierButtonClick() {
    TrackClick("SecondProductionMultiplierButton");
    if (!m_options || !m_options->paid.callback)
        return Close();
    // The button's options are copied at the click, so the multiplier and the price that were
    // confirmed are the ones claimed, even if a refresh changes m_options in between.
    RequestResourceConsumptionConfirmation(m_options->paid, Guard([this, paid = m_options->paid] {
                                               if (!TryClaim(paid))
                                                   Log::Error("Implement buy more resoruces flow");
                                           }));
}

void WelcomeBackDialog::RequestResourceConsumptionConfirmation(const ButtonOptions& button, Action onConfirm) {
    // Something free needs no confirmation, and onConfirm runs at once.
    if (!button.cost)
        return onConfirm();
    auto options = std::make_shared<ResourceConsumptionConfirmationDialog::Options>();
    options->multiplier = button.multiplier;
    options->resourcesEarned = m_options->resourcesEarned;
    // A cost of another kind becomes null here and the confirmation shows no price. The check
    // below still uses the original cost.
    options->resourceCost = std::dynamic_pointer_cast<ResourceCost>(button.cost);
    options->acceptButtonCallback = [cost = button.cost, onConfirm = std::move(onConfirm)] {
        // Checked on accepting, not on opening, because the player's resources may change while
        // the confirmation is open. The check takes nothing; paying is left to the button's
        // callback.
        if (cost->Check())
            onConfirm();
        else
            DialogHelper::DisplayAlertDialog("NotEnoughtResources");
    };
    DialogHelper::DisplayResourceConsumptionConfirmDialog(options, true);
}

bool WelcomeBackDialog::TryClaim(const ButtonOptions& button) {
    // The callback must be set, which both click handlers test beforehand. On false the offers and
    // the amounts shown stay as they were, so the player can try again.
    if (!button.callback(button.multiplier, button.cost))
        return false;
    WelcomeBackOffers::DismissAll();
    // Must follow the dismissal, because it asks again which offers are active.
    RefreshOffers();
    ShowClaimed(button.multiplier);
    return true;
}

void WelcomeBackDialog::ShowClaimed(int multiplier) {
    for (IconAndAmountCell* cell : earnedResourcesLayout->GetCells()) {
        // Multiplies the amount on display and leaves resourcesEarned alone. A cell showing 200
        // goes to 600 with a multiplier of 3 and turns green; a cell showing 0 stays at 0 and
        // turns white.
        const double amount = cell->displayedAmount * multiplier;
        cell->SetOriginalLabelColor(amount > cell->displayedAmount ? INCREMENT_COLOR : Color::White());
        cell->RefreshAmount(amount);
    }
    SetText(claimedMultiplierText, LocalizeMultiplier("WelcomeBackMultiplier", multiplier));
    SetActive(claimedMultiplierContainer, true);
}

void WelcomeBackDialog::OnContinueButtonClick() {
    TrackClick("ContinueButton");
    Close();
}

void WelcomeBackDialog::OnCloseButtonClick() {
    // A further click while the dialog is closing is dropped, so that the callback is not run
    // again for it.
    if (closing())
        return;
    BaseDialog::OnCloseButtonClick();
    if (m_options && m_options->closeButtonCallback)
        m_options->closeButtonCallback();
}

// The breadcrumb is built from the button's name: "ContinueButton" gives "OnContinueButtonClick".
void WelcomeBackDialog::TrackClick(const std::string& buttonName) {
    TrackNavEvent("clicked", buttonName);
    AddBreadcrumb("On" + buttonName + "Click");
}

WelcomeBackDialog* DialogHelper::DisplayWelcomeBackDialog(std::shared_ptr<WelcomeBackDialog::Options> options,
                                                          bool hideCurrentDialog) {
    if (!options || !TutorialManager::instance().IsFTUEFinished()) {
        Log::Warning("Unable to display WelcomeBackDialog; options is null.");
        return nullptr;
    }
    // Overrides the caller's value, so a dialog opened through here has a close button.
    options->closeButtonVisible = true;
    BaseDialog* top = ViewManager::instance().activeDialog();
    if (!top) {
        // An event's town has a welcome back of its own.
        WelcomeBackDialog* dialog = GameModeRecord::current().gameMode == GameMode::Default
                                        ? ViewManager::instance().StackDialog<WelcomeBackDialog>(hideCurrentDialog)
                                        : StackWelcomeBackEventDialog(hideCurrentDialog);
        if (dialog)
            dialog->Populate(std::move(options));
        return dialog;
    }

    // Another dialog on top, or a welcome back that is already closing, gives null, and the
    // options are dropped, not queued. hideCurrentDialog has no effect on this path.
    auto* open = top->closing() ? nullptr : top->As<WelcomeBackDialog>();
    if (open)
        open->Populate(std::move(options));
    return open;
}
