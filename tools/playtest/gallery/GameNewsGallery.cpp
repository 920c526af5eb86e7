// The game news and the rating flow.
#include "playtest/gallery/Gallery.h"
#include "services/gamenews/GameNewsManager.h"
#include "services/ratings/RatingsManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/menus/MoreScreen.h"

namespace {

void ShowRatingsPrompt(Playtest&) {
    RatingsManager& ratings = RatingsManager::instance();
    ratings.SetHasRated(false);
    ratings.TryShowRatingsDialog();
}

// clang-format off
const GalleryEntry ENTRIES[] = {
    {"GameNewsDialog", [](Playtest&) { DialogHelper::DisplayGameNewsDialog(); }},
    {"MoreScreen_UnseenGameNews", [](Playtest&) {
        GameNewsManager::instance().SetLastSeenArticle({});
        ViewManager::instance().LoadScreen<MoreScreen>();
    }},
    {"RatingsDialog_Prompt", ShowRatingsPrompt},
    {"RatingsDialog_Positive", [](Playtest& game) {
        ShowRatingsPrompt(game);
        RatingsManager::instance().OnRatingsPromptPositive();
    }},
    {"RatingsDialog_Negative", [](Playtest& game) {
        ShowRatingsPrompt(game);
        RatingsManager::instance().OnRatingsPromptNegative();
    }},
};
// clang-format on

} // namespace
