/*
 * Shows a help page and steps to its neighbours. Opening and paging both settle m_page first and
 * then call Refresh, which redraws everything from that name. The name doubles as the suffix of
 * the sprite and text keys, so a new page needs assets and texts under it.
 */
#include "ui/help/GameHelpDialog.h"

#include "content/assets/SpriteManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/help/GameHelpManager.h"

DESCRIBE(GameHelpDialog, BaseDialog, helpImage, hintLabel, descLabel, descScrollView, pagePanel, pageLabel, OnPrevPage,
         OnNextPage);

void GameHelpDialog::Populate(const std::string& page, bool disablePagination) {
    m_page = page.empty() ? GameHelpManager::instance().GetFirstPage() : page;
    m_disablePagination = disablePagination;
    Refresh();
}

void GameHelpDialog::Refresh() {
    const GameHelpManager& help = GameHelpManager::instance();
    SetTitleText(help.GetHelpTitle(m_page));
    SetSprite(helpImage, SpriteManager::instance().LoadPrefixedSprite("GameHelpIcon_", m_page), true);
    SetText(hintLabel, help.GetHelpHint(m_page), true);
    SetText(descLabel, help.GetHelpDesc(m_page), true);
    if (descScrollView) {
        // Movement left over from the previous page could carry the new text away from its start,
        // so it is stopped before the position is set.
        descScrollView->StopMovement();
        descScrollView->SetVerticalNormalizedPosition(1);
    }
    SetActive(pagePanel, !m_disablePagination, true);
    // The second of five pages reads "2 / 5", and a page that is not listed reads "0 / 5".
    SetText(pageLabel, fmt::format("{} / {}", help.GetPageIndex(m_page, true), help.GetMaxPages()), true);
}

void GameHelpDialog::OnPrevPage() {
    m_page = GameHelpManager::instance().GetPrevPage(m_page);
    Refresh();
}

void GameHelpDialog::OnNextPage() {
    m_page = GameHelpManager::instance().GetNextPage(m_page);
    Refresh();
}

GameHelpDialog* DialogHelper::DisplayGameHelpDialog(const std::string& page, bool disablePagination) {
    return Display<GameHelpDialog>(true, page, disablePagination);
}
