#include "shop/views/ShopScreenProxyDialog.h"

#include "engine/scene/ViewBinding.h"
#include "shop/views/ShopScreen.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/links/DeepLinkHelper.h"

DESCRIBE(ShopScreenProxyDialog, BaseDialog);

void ShopScreenProxyDialog::Populate(std::optional<Options> options) {
    m_options = std::move(options);
    if (!m_options)
        return;
    // While the shop may not be linked to, it never opens, and nothing would ever take this dialog down again.
    if (!DeepLinkHelper::CanReachShop())
        return Close();
    DeepLinkHelper::LoadShopScreen(m_options->shopCategoryName);
}

void ShopScreenProxyDialog::OnUpdate() {
    const ViewManager& views = ViewManager::instance();
    if (closing() || !views.IsActiveDialog(this))
        return;
    const bool shopShows = dynamic_cast<const ShopScreen*>(views.activeScreen()) != nullptr;
    if (!hasLoadedShop) {
        hasLoadedShop = shopShows;
        return;
    }
    // Left for the board, or for the screen that the shop was opened over.
    if (!shopShows && !views.pendingActiveScreen() && !views.loadingScreen())
        Close();
}

bool ShopScreenProxyDialog::AnswerBackKey() {
    ViewManager& views = ViewManager::instance();
    if (!hasLoadedShop || !views.activeScreen())
        return false;
    views.GoBack();
    return true;
}

namespace DialogHelper {

ShopScreenProxyDialog* DisplayShopScreenWithDialogProxy(const std::string& shopCategoryName) {
    return Display<ShopScreenProxyDialog>(true, ShopScreenProxyDialog::Options{shopCategoryName});
}

} // namespace DialogHelper
