#pragma once

#include <optional>

#include "meta/news/NewsMessageConfig.h"
#include "ui/dialogs/DialogHelper.h"

class NewsDialogCell;
class PageScroller;

/// The operators' messages, one page each; every page the player lands on counts as seen.
class NewsDialog : public BaseDialog {
public:
    /// Absent messages keep the ones shown.
    void Populate(const std::optional<NewsMessages>& messages);
    /// Shows or hides the next and back buttons.
    void EnablePagination(bool enable);
    void OnPageChangeStart();
    void OnPageChangeEnd(int pageIndex);

    void OnContinueButtonClick();
    void OnLinkButtonClick();
    void OnNextButtonClick();
    void OnBackButtonClick();

    Ref<Button> nextButton;
    Ref<Button> backButton;
    Ref<PageScroller> pageScroller;
    Ref<Node> pageScrollerContent;
    /// The first page, of which the others are copies.
    Ref<NewsDialogCell> pageScrollerContentChildReference;
    Ref<Node> paginationParent;
    /// The first dot, of which the others are copies.
    Ref<Node> paginationChildReference;
    Ref<Button> linkButton;
    Ref<Label> linkButtonLabel;

    NewsMessages messages;
    std::vector<Ref<NewsDialogCell>> dialogCells;
    std::shared_ptr<const NewsMessageConfig> currentMessage;

private:
    void PopulateDialogForMessage(const NewsMessageConfig* message);

    bool m_listening = false;
};

namespace DialogHelper {
/// Null, after a warning, for no messages.
NewsDialog* DisplayNewsDialog(const std::optional<NewsMessages>& messages, bool hideCurrentDialog = false);
} // namespace DialogHelper
