/*
 * Presents an unlocked building by its localized name, icon and preview, all looked up through the
 * name in its config. The display function returns null for a missing config before any dialog
 * opens, and Populate leaves the content as it is when given none.
 */
#include "gameboard/dialogs/InvestmentUnlockDialog.h"

#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "production/investments/InvestmentManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(InvestmentUnlockDialog, BaseDialog, investmentPreviewContainer, investmentIcon);

void InvestmentUnlockDialog::Populate(std::shared_ptr<const InvestmentConfig> config) {
    investmentConfig = std::move(config);
    if (!investmentConfig)
        return;
    const std::string& name = investmentConfig->name;
    SetTitleText(InvestmentManager::instance().GetLocalizedName(name));
    SetSprite(investmentIcon, SpriteManager::instance().LoadPrefixedSprite("InvestmentIcon_", name), true);

    // A building named "Farm" needs a prefab called "InvestmentPreview_Farm". If it cannot be
    // added, a warning is logged and the dialog keeps its title and icon.
    const std::string preview = "InvestmentPreview_" + name;
    if (investmentPreviewContainer &&
        !PrefabManager::instance().AddChildPrefab(investmentPreviewContainer, preview, Keep::Local, true))
        Log::Warning("Unable to load {}.", preview);
}

InvestmentUnlockDialog*
DialogHelper::DisplayInvestmentUnlockDialog(std::shared_ptr<const InvestmentConfig> investmentConfig,
                                            bool hideCurrentDialog) {
    if (IsMissing(investmentConfig.get(), "investment unlock", "investmentConfig"))
        return nullptr;
    return Display<InvestmentUnlockDialog>(hideCurrentDialog, std::move(investmentConfig));
}
