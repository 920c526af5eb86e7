/*
 * Fills a plot with the icon of the preview investment and with the number and plaque of the next
 * prestige level, and opens a time warp dialog on a tap. OnPopulate keeps the preview it looked up
 * in m_preview, and OnSceneryClick reads it, so a tap does nothing when the last populate found
 * none.
 */
#include "gameboard/scenery/PreviewInvestmentScenery.h"

#include "content/assets/SpriteManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/scene/GameObjectUtil.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(PreviewInvestmentScenery, InvestmentScenery, previewIconImage, nextPrestigeIconImage, nextPrestigeText);

void PreviewInvestmentScenery::OnPopulate() {
    InvestmentScenery::OnPopulate();
    m_preview = PrestigeManager::instance().GetActivePrestigePreviewInvestmentConfig(investmentConfig->name);
    if (m_preview) {
        SpriteManager& sprites = SpriteManager::instance();
        SetSprite(previewIconImage,
                  sprites.LoadSprite(sprites.GetSpriteName("InvestmentIcon_" + m_preview->previewInvestmentName)));
    }

    const PrestigeManager& prestige = PrestigeManager::instance();
    const int nextLevel = prestige.GetTotalPrestigeLevel() + 1;
    SetText(nextPrestigeText, std::to_string(nextLevel));
    // A negative determinant means the label is mirrored in the world, so it is flipped to read
    // properly. Testing the world transform keeps a second populate from turning it back.
    if (nextPrestigeText && nextPrestigeText->node().worldTransform().determinant() < 0)
        TransformUtil::FlipTransformHorizontal(&nextPrestigeText->node());
    if (const auto level = prestige.GetLevelConfig(nextLevel))
        SetSprite(nextPrestigeIconImage, level->GetPlaqueSprite());
}

void PreviewInvestmentScenery::OnSceneryClick() {
    if (!m_preview || !InvestmentManager::instance().HasMinimumAutomation())
        return;
    DialogHelper::DisplayTimeWarpDialog(m_preview->previewTimeWarpShopItemName);
}
