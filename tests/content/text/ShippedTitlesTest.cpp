// A dialog's title stands in its ribbon at the title's full size: a title that shrinks to fit reads as a fault beside
// the titles of the dialogs around it.
#include "content/text/LocalizationManager.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "support/GameTest.h"
#include "town/ShippedContent.h"
#include "ui/dialogs/BaseDialogFrame.h"

namespace {

class ShippedTitlesTest : public GameTest, public testing::WithParamInterface<const char*> {};

// The upright frame's ribbon is the narrowest that a dialog's title is shown in.
TEST_P(ShippedTitlesTest, EachTitleFitsTheUprightRibbonAtFullSize) {
    options.language = GetParam();
    Launch();
    const Ref<Node> root = Template::Find("DialogFrame").Instantiate();
    auto* frame = root ? root->GetComponent<BaseDialogFrame>() : nullptr;
    ASSERT_TRUE(frame && frame->titleText);
    Label& title = *frame->titleText;
    LocalizationManager& texts = LocalizationManager::instance();
    for (const auto& [key, row] : ShippedContent::Get().texts) {
        const bool isTitle = key.starts_with("DialogTitle_") || key.starts_with("AlertTitle_") ||
                             key.starts_with("GameHelpTitle_") || key.starts_with("NewsTitle_");
        // A title made of a placeholder is measured where it is filled in.
        if (!isTitle || row.front().find("{{") != std::string::npos)
            continue;
        frame->SetTitleText(texts.GetText(key));
        EXPECT_EQ(title.ShownFontSize(), title.fontSize) << key << ": " << title.text;
    }
}

INSTANTIATE_TEST_SUITE_P(, ShippedTitlesTest, testing::Values("English", "German", "ChineseSimplified"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
