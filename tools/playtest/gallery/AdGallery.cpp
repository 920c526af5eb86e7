// The stand-in ad service's video and offer wall, over the game.
#include "platform/LocalServices.h"
#include "playtest/gallery/Gallery.h"

namespace {

// The second function closes the video through its own button, so that it does not stay over what
// is shown next.
const GalleryEntry AD_VIDEO(
    "AdVideo",
    [](Playtest& game) {
        LocalAdService& ads = Service<LocalServices>().ads;
        ads.Start("gallery");
        ads.ShowRewardedVideo();
        game.Wait(0.5);
    },
    [](Playtest& game) {
        game.Tap("LocalAdVideo/Close");
        game.Wait(0.5);
    });

const GalleryEntry AD_OFFER_WALL(
    "AdOfferWall",
    [](Playtest& game) {
        LocalAdService& ads = Service<LocalServices>().ads;
        // Start comes before the wall is asked for, as with the video; the half second gives it
        // time to come up.
        ads.Start("gallery");
        ads.ShowOfferWall();
        game.Wait(0.5);
    },
    [](Playtest& game) {
        game.Tap("LocalOfferWall/Close");
        game.Wait(0.5);
    });

} // namespace
