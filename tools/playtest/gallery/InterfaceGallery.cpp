// The loading panel, the plain dialogs and the narrators.
#include "content/text/LocalizationManager.h"
#include "playtest/gallery/Gallery.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"
#include "ui/narrator/NarratorConfirmDialog.h"
#include "ui/narrator/NarratorDialog.h"

namespace {

// Called only while an entry opens, not while the entries are built at program start, when the
// texts may not be loaded.
std::string Text(std::string_view key) {
    return LocalizationManager::instance().GetText(key);
}

// The narrator comes by value, so the move empties this copy of the pointer and leaves the shared
// `CommonNarrator` one as it was.
void Narrate(std::shared_ptr<NarratorPanel::Options> narrator, bool flip) {
    DialogHelper::DisplayNarratorDialog(std::make_shared<NarratorDialog::Options>(NarratorDialog::Options{
        .message = Text("LowPowerModeInfo"), .narratorOptions = std::move(narrator), .flipNarrator = flip}));
}

// The panel is neither a dialog nor a screen, so the entry needs a `close` of its own to hide it.
const GalleryEntry LOADING_PANEL(
    "LoadingPanel",
    [](Playtest&) {
        ViewManager::instance().ShowLoadingPanel();
        ViewManager::instance().CloseAllDialogs(); // a restart brings its own
        // A fixed point part of the way, 48 of 77 or about 62 per cent, keeps the picture the same
        // on every run.
        ViewManager::instance().UpdateLoadingProgress("Initialize_WorkerManager", 48, 77);
    },
    [](Playtest&) { ViewManager::instance().HideLoadingPanel(); });

const GalleryEntry LOADING_DIALOG("LoadingDialog", [](Playtest&) { DialogHelper::DisplayLoadingDialog(); });

// Nothing is open when an entry starts, so the back key reaches the game itself and brings up its
// own exit question.
const GalleryEntry EXIT("ConfirmDialog_Exit", [](Playtest& game) { game.PressBack(); });

const GalleryEntry CONFIRM("ConfirmDialog", [](Playtest&) {
    auto options = std::make_shared<ConfirmDialog::Options>();
    options->titleText = Text("LowPowerMode");
    options->messageText = Text("LowPowerModeInfo");
    options->acceptButtonIconSprite = Service<Assets>().FindSprite("Icon_Battery");
    // Turns on both ways out besides accepting, so that one picture shows them together.
    options->cancelButtonVisible = options->closeButtonVisible = true;
    DialogHelper::DisplayConfirmDialog(options);
});

const GalleryEntry NARRATOR("NarratorDialog", [](Playtest&) { Narrate(CommonNarrator::DEFAULT_HAPPY, false); });

const GalleryEntry NARRATOR_FLIPPED("NarratorDialog_Flipped",
                                    [](Playtest&) { Narrate(CommonNarrator::ALDOUS_NEUTRAL, true); });

const GalleryEntry NARRATOR_CONFIRM("NarratorConfirmDialog", [](Playtest&) {
    auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->titleText = Text("ConfirmTitle_ExitGame");
    options->messageText = Text("ConfirmMessage_ExitGame");
    options->narratorOptions = CommonNarrator::MARTA_SAD;
    DialogHelper::DisplayNarratorConfirmDialog(options);
});

} // namespace
