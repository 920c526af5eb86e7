#pragma once

#include "ads/gacha/GachaBoxManager.h"
#include "progression/ProgressionTest.h"

/// The game of `ProgressionTest` with boxes of its own, each of a Common "Coin" (5 copies of 1 Points) and a Rare
/// "Gem" (1 copy of 100 Points), whose completion pays 1000 Points. "Plain" draws by weight alone and "Forced" draws
/// a non-Common after three Commons in a row; both are free and stay completed. "Priced" costs 10 Premium a pull, 8
/// from ten pulls on, and 50 more for each pull from the third copy of the box on; it may be completed twice. "Deal"
/// is only sold five at a time. "Mixed" holds 3 packs of 5 Points, 3 cards of Bram and 2 "Key" items (of which a
/// player holds at most 3), and gives its free pull by video every hour.
class GachaBoxTest : public ProgressionTest {
protected:
    GachaBoxTest();

    /// Launches with these members in the save, and 1000 Premium unless they say otherwise.
    void StartBoxes(const std::string& members = {});

    static GachaBoxManager& gacha() { return GachaBoxManager::instance(); }
    static std::shared_ptr<GachaBoxConfig> Box(const std::string& name) { return gacha().GetGachaBoxConfig(name); }
    static int Pulled(const std::string& box, const std::string& item) {
        return gacha().GetGachaBox(box)->GetGachaBoxItemPullCount(item);
    }
};
