#include "shop/interstitials/SubscriptionCategoryInterstitialDialog.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(SubscriptionCategoryInterstitialDialog, ConfirmDialog, shopItemContainer, subscriptionShopCategoryCellPrefab);

std::string SubscriptionCategoryInterstitialDialog::Options::GetSubscriptionGroupsToShowString() const {
    return {};
}

bool SubscriptionCategoryInterstitialDialog::Options::ShowsGroup(const std::string& /*groupName*/) const {
    return false;
}

void SubscriptionCategoryInterstitialDialog::OnCreate() {
    ConfirmDialog::OnCreate();
}

void SubscriptionCategoryInterstitialDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(std::move(options));
}

void SubscriptionCategoryInterstitialDialog::OnUpdate() {
    ConfirmDialog::OnUpdate();
}

bool SubscriptionCategoryInterstitialDialog::HasOffers() const {
    return false;
}

void SubscriptionCategoryInterstitialDialog::OnClosed() {
    ConfirmDialog::OnClosed();
}

void SubscriptionCategoryInterstitialDialog::TrackNavEvent(const std::string& action,
                                                           const std::string& subNavElementName,
                                                           const std::string& content) {
    ConfirmDialog::TrackNavEvent(action, subNavElementName, content);
}

SubscriptionCategoryInterstitialDialog*
DialogHelper::DisplaySubscriptionCategoryInterstitialDialog(std::string /*context*/, Action /*onClose*/,
                                                            bool /*hideCurrentDialog*/,
                                                            std::optional<std::vector<std::string>> /*groups*/) {
    return nullptr;
}
