// The stand-in store's sheet, over the game.
#include <algorithm>

#include "platform/LocalServices.h"
#include "playtest/gallery/Gallery.h"

namespace {

const GalleryEntry STORE_SHEET(
    "StoreSheet",
    [](Playtest& game) {
        // The shop's own pouch of gems, as the store names and prices it.
        LocalStore& store = Service<LocalServices>().store;
        const auto& products = store.products();
        const auto pouch = std::ranges::find_if(
            products, [](const StoreProduct& product) { return product.storeSpecificId.ends_with("gems_pouch"); });
        if (pouch == products.end())
            throw PlaytestError("the store sells no pouch of gems");
        store.ShowSheet(*pouch, [](SheetAnswer) {});
        game.Wait(0.5);
    },
    [](Playtest& game) {
        game.Tap("LocalStoreSheet/Cancel");
        game.Wait(0.5);
    });

} // namespace
