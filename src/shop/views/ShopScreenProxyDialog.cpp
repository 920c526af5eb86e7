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
    const BaseScreen* over = ViewManager::instance().activeScreen();
    m_openedOver = over ? over->className() : std::string();
    // While the shop may not be linked to, it never opens, and nothing would ever take this dialog down again.
    if (!DeepLinkHelper::CanReachShop())
        return Close();
    DeepLinkHelper::LoadShopScreen(m_options->shopCategoryName, m_options->origin, m_options->subNavElement);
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
    if (shopShows || views.pendingActiveScreen() || views.loadingScreen())
        return;
    // Back on the board or the screen that the shop was opened over, the dialog beneath comes up again there. Left
    // for another screen, it waits hidden rather than come up over that screen.
    const BaseScreen* screen = views.activeScreen();
    if ((screen ? screen->className() : std::string()) == m_openedOver)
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

ShopScreenProxyDialog* DisplayShopScreenWithDialogProxy(const std::string& shopCategoryName, std::string origin,
                                                        std::string subNavElement) {
    return Display<ShopScreenProxyDialog>(
        true, ShopScreenProxyDialog::Options{shopCategoryName, std::move(origin), std::move(subNavElement)});
}

} // namespace DialogHelper
