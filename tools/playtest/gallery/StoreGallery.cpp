// The stand-in store's sheet, over the game.
#include "platform/LocalServices.h"
#include "playtest/gallery/Gallery.h"

namespace {

const GalleryEntry STORE_SHEET(
    "StoreSheet",
    [](Playtest& game) {
        StoreProduct product;
        product.definition.id = "gallery.gems";
        product.localizedTitle = "Pouch of 500 gems";
        product.localizedPriceString = "$4.99";
        Service<LocalServices>().store.ShowSheet(product, [](SheetAnswer) {});
        game.Wait(0.5);
    },
    [](Playtest& game) {
        game.Tap("LocalStoreSheet/Cancel");
        game.Wait(0.5);
    });

} // namespace
