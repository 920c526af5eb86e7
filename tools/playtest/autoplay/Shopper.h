#pragma once

#include <memory>

#include "playtest/autoplay/Finger.h"

class IShopItemConfig;

/// Goes shopping as a player would: opens the shop from the navigation bar, taps the button of each item on its list
/// in turn, accepts the purchase's dialogs and the store's sheet, declines to buy again, and leaves the shop once all
/// are bought.
class Shopper : public Tracked {
public:
    enum class Turn {
        /// It tapped or waited for the shop.
        Shopping,
        /// The next item cannot be bought yet: not offered, covered or too dear. Someone else may play meanwhile.
        Waiting,
        Done,
    };

    Shopper(Playtest& game, std::vector<std::string> shoppingList);

    Turn TakeTurn();
    /// What was bought, in order.
    const std::vector<std::string>& bought() const { return m_bought; }

private:
    Turn AnswerDialog();
    Turn TapItem(const std::string& name);
    void OnPurchaseComplete(const std::shared_ptr<IShopItemConfig>& item);

    Playtest& m_game;
    Finger m_finger;
    std::vector<std::string> m_list;
    std::vector<std::string> m_bought;
    /// An item's button was tapped, and its confirmation is still to come.
    bool m_tapped = false;
};
