// The game news and the rating flow.
#include "playtest/Playtest.h"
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
    // What follows the player's answer, tapped as the player taps it: the web has no rating page, so a "yes" there
    // leaves the board.
    {"RatingsDialog_Positive", [](Playtest& game) {
        ShowRatingsPrompt(game);
        game.Wait(1);
        game.Tap("AcceptButton");
    }},
    {"RatingsDialog_Negative", [](Playtest& game) {
        ShowRatingsPrompt(game);
        game.Wait(1);
        game.Tap("CancelButton");
    }},
};
// clang-format on

} // namespace
