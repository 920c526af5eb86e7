#include <fstream>

#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Values;
using testing::WithParamInterface;

namespace {

struct Variant {
    const char* name;
    const char* language;
    Platform platform;
};

class GalleryTest : public GameTest {
protected:
    bool Draw(const std::string& prefix = {}) {
        ShowNewsAsShipped();
        OfferTheExpeditionAsShipped();
        OfferTheEventsAsShipped();
        // The leagues and their rivals, which the festivals' leaderboards show.
        MeetRivalsAsShipped();
        Launch();
        return game().Run(fmt::format("gallery \"{}\" {}", pictures.path().string(), prefix));
    }

    TemporaryFolder pictures;
};

class WholeGalleryTest : public GalleryTest, public WithParamInterface<Variant> {};

// Each fault is an error in the log.
TEST_P(WholeGalleryTest, ShowsEveryViewWithSoundTexts) {
    options.language = GetParam().language;
    options.game.platform = GetParam().platform;
    EXPECT_TRUE(Draw());
    EXPECT_TRUE(std::filesystem::exists(pictures.path() / "MoreScreen.png"));
}

INSTANTIATE_TEST_SUITE_P(, WholeGalleryTest,
                         Values(Variant{"English", "English", Platform::Android},
                                Variant{"German", "German", Platform::Android},
                                Variant{"Chinese", "ChineseSimplified", Platform::Android},
                                Variant{"Landscape", "English", Platform::Web}),
                         [](const auto& info) { return info.param.name; });

// A panel that holds a label, or a panel that holds one, is sound; one with nothing over it is a bare box.
TEST_F(GalleryTest, ReportsClippedTextOverlapsMissingKeysAndBareBoxes) {
    files["views/LoadingDialog.json"] = R"({"LoadingDialog": {}, "children": [
        {"name": "Tight", "size": [40, 20], "position": [0, 300], "Label": {"text": "Far too many words"}},
        {"name": "Unknown", "style": "Text", "LocalizeText": {"localizationKey": "NoSuchKey"}},
        {"name": "Across", "style": "Text", "Label": {"text": "In the way"}},
        {"name": "Framed", "style": "PanelCard", "size": [300, 200], "position": [0, -300], "children": [
            {"name": "Inner", "style": "PanelInset", "size": [200, 120], "children": [
                {"name": "Note", "style": "Caption", "size": [160, 44], "Label": {"text": "Held"}}]}]},
        {"name": "Bare", "style": "PanelCard", "size": [200, 160], "position": [0, -600]},
        {"name": "Faint", "style": "PanelCard", "size": [200, 160], "position": [300, -600], "children": [
            {"name": "Blank", "style": "Caption", "Label": {"text": ""}}]}]})";
    Draw("LoadingDialog");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("clipped text in Tight"), HasSubstr("missing key in Unknown"),
                                              HasSubstr("overlaps"), HasSubstr("bare box LoadingDialog/Bare"),
                                              HasSubstr("bare box LoadingDialog/Faint")));
}

TEST_F(GalleryTest, TheWelcomeBackShowsTheButtonOfItsVideo) {
    EXPECT_TRUE(Draw("WelcomeBackDialog"));
    std::ifstream file(pictures.path() / "WelcomeBackDialog.txt");
    const std::string texts((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_THAT(texts, HasSubstr("Earnings x2\nWatch\n"));
}

} // namespace
