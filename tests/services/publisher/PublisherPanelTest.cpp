/*
 * Opens the publisher's account panel over the running game and leaves it once by the back key and
 * once by its Close button. The game's camera is off while the panel is up and returns when it
 * closes, and the guest becomes a signed-in user only through the panel's own button.
 */
#include "engine/widgets/Camera.h"
#include "platform/LocalServices.h"
#include "services/publisher/PellavanceManager.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"

namespace {

class PublisherPanelTest : public GameTest {
protected:
    LocalPublisherSdk& publisher() { return local().publisher; }
    // The main camera stands for the game's drawing, so a panel that hid the game in another way
    // would not satisfy this.
    static bool GameIsDrawn() { return ViewManager::instance().mainCamera->enabled(); }

    void OpenPanel() {
        PellavanceManager::instance().ShowRegistrationBox();
        game().Wait(0.5);
    }
};

// The settings' publisher button used to close the settings onto a panel that showed nothing and signed in at once.
TEST_F(PublisherPanelTest, ShowsTheAccountOverTheGameAndSignsInOnlyAtTheTap) {
    Launch();
    PassTheSaleAnnouncement();
    OpenPanel();
    ASSERT_TRUE(publisher().panel());
    EXPECT_FALSE(GameIsDrawn());
    EXPECT_TRUE(PellavanceManager::instance().isGuest());

    // The back key has to be used up by the panel: it closes it, opens no game dialog beneath and
    // leaves the player a guest.
    game().PressBack();
    game().Wait(0.5);
    EXPECT_FALSE(publisher().panel());
    EXPECT_TRUE(GameIsDrawn());
    EXPECT_EQ(ViewManager::instance().activeDialog(), nullptr) << "the back key reached the game as well";
    EXPECT_TRUE(PellavanceManager::instance().isGuest());

    OpenPanel();
    game().Tap("SignIn");
    game().Wait(0.5);
    EXPECT_FALSE(PellavanceManager::instance().isGuest());
    EXPECT_EQ(PellavanceManager::instance().username(), "Founder");
    game().Tap("LocalPublisherPanel/Close");
    game().Wait(0.5);
    EXPECT_FALSE(publisher().panel());
    EXPECT_TRUE(GameIsDrawn());
}

} // namespace
