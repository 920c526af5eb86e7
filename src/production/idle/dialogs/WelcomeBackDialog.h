#pragma once

#include "state/resources/ResourceManager.h"
#include "ui/dialogs/BaseDialog.h"

class Animator;
class IconAndAmountCellLayout;
class ICost;

/// One of the welcome-back dialog's two ways to multiply the earnings.
class ProductionMultiplierButton : public BaseBehaviour {
public:
    struct Options {
        int multiplier = 1;
        /// Null when it is free.
        std::shared_ptr<ICost> cost;
        std::string text;
        Sprite backgroundSprite;
        Sprite iconSprite;
        /// Takes the cost and grants the multiplier; false when it did neither.
        std::function<bool(int multiplier, const std::shared_ptr<ICost>& cost)> callback;
    };

    void Populate(const Options& options);

    Ref<Image> background;
    Ref<Image> icon;
    Ref<Label> text;
    Ref<Label> infoText;
};

/// Tells the player what an absence earned, which is granted already, and offers to multiply it.
class WelcomeBackDialog : public BaseDialog {
public:
    struct Options {
        int offlineTime = 0;
        ResourceAmounts resourcesEarned;
        /// The active offers fill in the multipliers, and the paid button's price.
        ProductionMultiplierButton::Options video;
        ProductionMultiplierButton::Options paid;
        bool closeButtonVisible = false;
        /// Run by the close button alone.
        Action closeButtonCallback;
        bool forceClose = false;
    };

    virtual void Populate(std::shared_ptr<Options> options);

    void OnFirstProductionMultiplierButtonClick();
    void OnSecondProductionMultiplierButtonClick();
    virtual void OnContinueButtonClick();
    void OnCloseButtonClick() override;

    Ref<Label> messageText;
    Ref<Label> offlineTimeText;
    Ref<IconAndAmountCellLayout> earnedResourcesLayout;
    Ref<ProductionMultiplierButton> firstProductionMultiplierButton;
    Ref<ProductionMultiplierButton> secondProductionMultiplierButton;
    Ref<Button> continueButton;
    Ref<Node> claimedMultiplierContainer;
    Ref<Label> claimedMultiplierText;
    Ref<Animator> characterAnimator;

private:
    using ButtonOptions = ProductionMultiplierButton::Options;

    void PopulateEarnings();
    void PopulateMessage(bool automated);
    bool HasEarnings() const;
    void RefreshOffers();
    void ShowClaimed(int multiplier);
    void RequestResourceConsumptionConfirmation(const ButtonOptions& button, Action onConfirm);
    bool TryClaim(const ButtonOptions& button);
    void TrackClick(const std::string& buttonName);

    std::shared_ptr<Options> m_options;
};

namespace DialogHelper {

/// Reuses a welcome-back dialog that is on top. Null while any other dialog is open, and during the first tutorials.
WelcomeBackDialog* DisplayWelcomeBackDialog(std::shared_ptr<WelcomeBackDialog::Options> options,
                                            bool hideCurrentDialog = false);

} // namespace DialogHelper
