// The session's alerts and invitations.
#include "playtest/gallery/Gallery.h"
#include "services/publisher/PellavanceManager.h"
#include "services/publisher/SignInInvite.h"
#include "services/session/SessionManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

// The alerts are picked by name; those whose text has a blank to fill also pass a key and its
// value.
const GalleryEntry CONNECTION_ERROR("Alert_ConnectionError",
                                    [](Playtest&) { DialogHelper::DisplayAlertDialog("ConnectionError"); });

const GalleryEntry SAVE_UNREADABLE("Alert_SaveUnreadable", [](Playtest&) {
    // A path this long shows how the alert copes with a text that may not fit on one line.
    DialogHelper::DisplayAlertDialog("SaveUnreadable",
                                     {{"path", "/home/someone-with-a-long-name/.local/share/thornkeep"}});
});

const GalleryEntry APP_DOWN("Alert_AppDown", [](Playtest&) { DialogHelper::DisplayAlertDialog("AppDown"); });

const GalleryEntry APP_UPDATE("Alert_AppUpdate",
                              [](Playtest&) { DialogHelper::DisplayAlertDialog("AppUpdate", {{"version", "1.10"}}); });

const GalleryEntry SIGN_IN("SignIn_Invite", [](Playtest&) { DialogHelper::DisplayPellSignInviteNarratorDialog(); });

const GalleryEntry DISPLAY_NAME("SignIn_DisplayName", [](Playtest&) {
    // Goes through the session manager and not the dialog helper, so the dialog comes up as the
    // session itself would ask.
    SessionManager::instance().DisplayUpdateDisplayNameConfirmationDialog();
});

// Not a dialog: the stand-in for a screen of the publisher's, over a game whose camera is off.
const GalleryEntry PUBLISHER_PANEL(
    "PublisherPanel",
    [](Playtest& game) {
        PellavanceManager::instance().ShowRegistrationBox();
        // Half a second for the panel to come up before the picture is taken.
        game.Wait(0.5);
    },
    [](Playtest& game) {
        // The panel is closed with the back button, as a player would, and the wait after it gives
        // it time to go before the next entry starts.
        game.PressBack();
        game.Wait(0.5);
    });

} // namespace
