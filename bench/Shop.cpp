// The shop's share of the figures of docs/performance.md.
#include <benchmark/benchmark.h>

#include "FullBoard.h"
#include "shop/ShopManager.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "shop/views/ShopCategoryCell.h"
#include "shop/views/ShopScreen.h"
#include "ui/core/ViewManager.h"

namespace {

/// What the shop does once a second: every limit that may reset, and the generated categories whose time is over.
void ShopUpkeep(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    ShopManager& shop = ShopManager::instance();
    std::vector<const IResetPurchasableShopItemConfig*> limited;
    for (const auto& item : shop.GetShopItemConfigs())
        if (const auto* limits = dynamic_cast<const IResetPurchasableShopItemConfig*>(item.get()))
            limited.push_back(limits);
    if (limited.empty())
        return state.SkipWithError("the shop sells nothing");
    for (auto _ : state) {
        for (const IResetPurchasableShopItemConfig* limits : limited)
            benchmark::DoNotOptimize(ResetPurchasableShoptemConfigHelper::TryResetPurchaseCounters(*limits));
        shop.TryResetTimeBasedShopItems();
    }
    state.counters["items"] = double(limited.size());
}
BENCHMARK(ShopUpkeep)->Unit(benchmark::kMicrosecond);

/// From the board to the shop's first picture, with a cell for every category, on a later visit: the screen is built
/// once and kept. Going back is not timed.
void ShopOpen(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    ViewManager& views = ViewManager::instance();
    const size_t categories = ShopManager::instance().GetShopCategoryConfigs().size();
    const auto shopShows = [&views, categories] {
        const auto* shop = views.activeScreen() ? views.activeScreen()->As<ShopScreen>() : nullptr;
        return shop && shop->populated() && !views.loadingScreen() && shop->shopCategoryCellLayout &&
               shop->shopCategoryCellLayout->GetCells().size() == categories;
    };
    const auto boardShows = [&views] { return !views.activeScreen() && !views.loadingScreen(); };
    for (auto _ : state) {
        views.LoadScreen<ShopScreen>();
        if (!board.game().WaitUntil(shopShows))
            return state.SkipWithError("the shop did not open with every category");
        board.Draw();
        state.PauseTiming();
        views.UnloadActiveScreen();
        if (!board.game().WaitUntil(boardShows))
            return state.SkipWithError("the shop did not close");
        state.ResumeTiming();
    }
    state.counters["categories"] = double(categories);
}
BENCHMARK(ShopOpen);

} // namespace
