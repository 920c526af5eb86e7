#include "meta/news/NewsDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "meta/news/NewsDialogCell.h"

DESCRIBE(NewsDialog, BaseDialog, nextButton, backButton, pageScroller, pageScrollerContent,
         pageScrollerContentChildReference, paginationParent, paginationChildReference, linkButton, linkButtonLabel,
         OnContinueButtonClick, OnLinkButtonClick, OnNextButtonClick, OnBackButtonClick);

void NewsDialog::Populate(const std::optional<NewsMessages>&) {}
void NewsDialog::EnablePagination(bool) {}
void NewsDialog::OnPageChangeStart() {}
void NewsDialog::OnPageChangeEnd(int) {}
void NewsDialog::OnContinueButtonClick() {}
void NewsDialog::OnLinkButtonClick() {}
void NewsDialog::OnNextButtonClick() {}
void NewsDialog::OnBackButtonClick() {}
void NewsDialog::PopulateDialogForMessage(const NewsMessageConfig*) {}

NewsDialog* DialogHelper::DisplayNewsDialog(const std::optional<NewsMessages>&, bool) {
    return nullptr;
}
