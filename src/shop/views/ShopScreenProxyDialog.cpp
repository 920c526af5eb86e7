#include "shop/views/ShopScreenProxyDialog.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(ShopScreenProxyDialog, BaseDialog);

void ShopScreenProxyDialog::Populate(std::optional<Options> options) {
    m_options = std::move(options);
}

void ShopScreenProxyDialog::OnUpdate() {}
