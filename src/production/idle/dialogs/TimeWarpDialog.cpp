#include "production/idle/dialogs/TimeWarpDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "production/investments/InvestmentManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(TimeWarpDialog, ConfirmDialog, rewardText);

void TimeWarpDialog::Populate(std::shared_ptr<Options> options) {
    // TODO(shop): look the TimeWarpShopItemConfig up; show its template and its info in rewardText, and put its cost
    // on the accept button.
    options->acceptButtonVisible = true;
    ConfirmDialog::Populate(std::move(options));
}

void TimeWarpDialog::OnAcceptButtonClick() {
    // TODO(shop): ShopManager::PurchaseNoConfirmation with the class name as the context; close on success.
}

TimeWarpDialog* DialogHelper::DisplayTimeWarpDialog(std::string timeWarpShopItemName) {
    if (!InvestmentManager::instance().HasMinimumAutomation())
        return nullptr;
    LocalizationManager& texts = LocalizationManager::instance();
    auto options = std::make_shared<TimeWarpDialog::Options>();
    options->titleText = texts.GetText("DialogTitle_TimeWarpDialog");
    options->messageText = texts.GetText("InfoMessage_TimeWarpDialog");
    options->closeButtonVisible = true;
    options->timeWarpShopItemName = std::move(timeWarpShopItemName);
    return Display<TimeWarpDialog>(true, options);
}
