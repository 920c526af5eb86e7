/*
 * Shows a list of news messages as pages with arrows, dots and an optional link button. Populate
 * copies the template page and dot until there is one for each message, fills the cells and then
 * treats page 0 as landed on. From there the page scroller drives the dialog: the start of a page
 * change hides the link button, and its end updates the arrows, title and link, stores the message
 * as seen and reports an impression. The link handler works on currentMessage, which is set at
 * that point.
 */
#include "meta/news/NewsDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "framework/platform/ExternalAddress.h"
#include "meta/news/NewsDialogCell.h"
#include "meta/news/NewsManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/config/ShopCategory.h"
#include "ui/links/DeepLinkHelper.h"

DESCRIBE(NewsDialog, BaseDialog, nextButton, backButton, pageScroller, pageScrollerContent,
         pageScrollerContentChildReference, paginationParent, paginationChildReference, linkButton, linkButtonLabel,
         OnContinueButtonClick, OnLinkButtonClick, OnNextButtonClick, OnBackButtonClick);

namespace {

constexpr const char* INBOX_LINK_TARGET = "Inbox";

// An empty key falls back to the default key, so a message may leave out its title or button text.
std::string TextOr(const std::string& key, const char* defaultKey) {
    return LocalizationManager::instance().GetText(key.empty() ? defaultKey : key);
}

} // namespace

void NewsDialog::Populate(const std::optional<NewsMessages>& newsMessages) {
    // The exchange sets the flag and returns its old value, so a second Populate does not add the
    // listeners again.
    if (pageScroller && !std::exchange(m_listening, true)) {
        Listen(pageScroller->onPageChangeStart, &NewsDialog::OnPageChangeStart);
        Listen(pageScroller->onPageChangeEnd, &NewsDialog::OnPageChangeEnd);
    }
    if (newsMessages)
        messages = *newsMessages;
    else
        Log::Warning("Messages are null.");

    // Counting starts at 1 because the template itself serves as page 0: three messages need two
    // copies. The dots below follow the same count.
    if (pageScrollerContent && pageScrollerContentChildReference)
        for (std::size_t page = 1; page < messages.size(); ++page)
            CloneNode(pageScrollerContentChildReference->node(), pageScrollerContent.get());
    if (paginationParent && paginationChildReference)
        for (std::size_t page = 1; page < messages.size(); ++page)
            CloneNode(*paginationChildReference, paginationParent.get());
    if (messages.size() == 1)
        EnablePagination(false);

    if (paginationParent) {
        const std::vector<NewsDialogCell*> cells =
            pageScrollerContent ? pageScrollerContent->GetComponentsInChildren<NewsDialogCell>(Include::Inactive)
                                : std::vector<NewsDialogCell*>();
        // Cells and messages are paired by index, so their numbers must match. On a mismatch no
        // cell is filled and no page counts as seen. Inactive cells are included in the count.
        if (cells.size() != messages.size()) {
            Log::Warning("Invalid number of news message cells");
            return;
        }
        dialogCells.clear();
        for (std::size_t page = 0; page < cells.size(); ++page) {
            cells[page]->Populate(messages[page]);
            dialogCells.emplace_back(cells[page]);
        }
    }
    // The first page is shown without a page change, so its title, link, seen time and impression
    // are handled by this direct call.
    OnPageChangeEnd(0);
}

void NewsDialog::EnablePagination(bool enable) {
    SetActive(nextButton.get(), enable);
    SetActive(backButton.get(), enable);
    // A single page has no dots to choose between.
    SetActive(paginationParent.get(), enable);
}

// Hidden while the pages move, so that the link of the page being left cannot be tapped.
// PopulateDialogForMessage shows it again if the new message has a link.
void NewsDialog::OnPageChangeStart() {
    SetActive(linkButton.get(), false);
}

void NewsDialog::OnPageChangeEnd(int pageIndex) {
    // A cell has no message if it was filled with null, because its Populate then returns early.
    // Such a page leaves the title and currentMessage unchanged and is not stored as seen.
    if (pageIndex < 0 || pageIndex >= std::ssize(dialogCells) || !dialogCells[pageIndex] ||
        !dialogCells[pageIndex]->message)
        return;
    // Each arrow leads somewhere: none back from the first page, none on from the last.
    if (messages.size() > 1) {
        // With three pages, page 0 shows only next, page 1 both arrows and page 2 only back.
        SetActive(backButton.get(), pageIndex > 0);
        SetActive(nextButton.get(), pageIndex < std::ssize(dialogCells) - 1);
    }
    currentMessage = dialogCells[pageIndex]->message;
    PopulateDialogForMessage(currentMessage.get());
    NewsManager::instance().SetUserHasSeenMessage(currentMessage.get());
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(className(), {}, currentMessage->messageID,
                                                   Vazorodo::AnalyticsHelper::NAV_ACTION_IMPRESSION);
}

void NewsDialog::PopulateDialogForMessage(const NewsMessageConfig* message) {
    if (!message) {
        SetActive(linkButton.get(), false);
        return;
    }
    SetTitleText(TextOr(message->messageTitleKey, NewsMessageConfig::TITLE_DEFAULT_TEXT_KEY));
    SetActive(linkButton.get(), message->HasLink());
    if (message->HasLink())
        SetText(linkButtonLabel.get(),
                TextOr(message->linkButtonTextKey, NewsMessageConfig::LINK_BUTTON_DEFAULT_TEXT_KEY));
}

void NewsDialog::OnContinueButtonClick() {
    AddBreadcrumb("OnContinueButtonClick");
    Close();
}

void NewsDialog::OnLinkButtonClick() {
    // This copy keeps the message, and the target string referred to below, alive even if
    // currentMessage changes while the link is opened.
    const std::shared_ptr<const NewsMessageConfig> message = currentMessage;
    if (message) {
        Vazorodo::AnalyticsHelper::TrackNavActionEvent(className(), "LinkButton", message->messageID,
                                                       Vazorodo::AnalyticsHelper::NAV_ACTION_CLICKED);
        AddBreadcrumb("OnLinkButtonClick");
    }
    if (!message || !message->HasLink()) {
        // A deep link takes precedence over an external address, which is opened only when the
        // deep link target is empty. Without a link the dialog logs a warning and still closes.
        Log::Warning("No link found for news message {}", message ? message->messageID : "");
    } else if (const std::string& target = message->deepLinkTarget; !target.empty()) {
        if (target == INBOX_LINK_TARGET) {
            // Over the news, which comes back at this page when the mailbox closes.
            DialogHelper::DisplayInboxDialog(className());
            return;
        }
        if (ShopCategory::Contains(target))
            DeepLinkHelper::LoadShopScreen(target);
        else
            DeepLinkHelper::LoadScreenByName(target);
    } else {
        ExternalAddress::Open(message->externalLinkURL);
    }
    Close();
}

// The arrows only move the scroller; the rest of the page's work is done by the page change
// handlers.
void NewsDialog::OnNextButtonClick() {
    if (pageScroller)
        pageScroller->NextPage();
}

void NewsDialog::OnBackButtonClick() {
    if (pageScroller)
        pageScroller->PreviousPage();
}

NewsDialog* DialogHelper::DisplayNewsDialog(const std::optional<NewsMessages>& messages, bool hideCurrentDialog) {
    // An absent list is passed on as a null pointer, so the optional is not dereferenced when it
    // is empty.
    if (IsMissing(messages ? &*messages : nullptr, "news", "messages"))
        return nullptr;
    return Display<NewsDialog>(hideCurrentDialog, messages);
}
