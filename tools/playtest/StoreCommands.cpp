// The commands that drive the stand-in store, and the one that lists what the shop sells.
#include <ostream>

#include "framework/util/StringUtil.h"
#include "platform/LocalServices.h"
#include "playtest/Command.h"
#include "rewards/costs/ResourceCost.h"
#include "shop/ShopManager.h"
#include "shop/iap/IAPManager.h"
#include "shop/views/ShopItemUIHelper.h"

namespace {

constexpr std::pair<const char*, SheetAnswer> ANSWERS[] = {{"buy", SheetAnswer::Buy},
                                                           {"cancel", SheetAnswer::Cancel},
                                                           {"fail", SheetAnswer::Fail},
                                                           {"later", SheetAnswer::Later}};

void SetAnswer(const std::string& word) {
    for (const auto& [name, answer] : ANSWERS) {
        if (word == name) {
            Service<LocalServices>().store.answer = answer;
            return;
        }
    }
    throw PlaytestError("the sheet answers buy, cancel, fail or later");
}

const Command STORE("store [answer] [CHOICE]",
                    "prints the store's ledger: id, product, state; \"store answer buy|cancel|fail|later\" sets "
                    "how its sheet answers from then on",
                    [](Playtest& game, const Arguments& arguments) {
                        if (arguments.count() == 0) {
                            for (const StoreTransaction& transaction : Service<LocalServices>().store.Ledger())
                                game.out() << transaction.id << ' ' << transaction.productId << ' '
                                           << GetLedgerStateName(transaction.state) << '\n';
                        } else if (arguments.Word(0) == "answer" && arguments.count() == 2) {
                            SetAnswer(arguments.Word(1));
                        } else {
                            throw PlaytestError("usage: store [answer buy|cancel|fail|later]");
                        }
                    });

/// The store's price text for an item sold for real money, or "unavailable" when the store has none; else the payable
/// amount and its resource, or "free".
std::string PriceOf(const IShopItemConfig& item) {
    if (std::string bundleName; ShopManager::IsRealMoneyItem(item, &bundleName)) {
        const std::string price = IAPManager::instance().GetFormattedProductPrice(bundleName);
        return price.empty() ? "unavailable" : price;
    }
    const auto cost = std::dynamic_pointer_cast<ResourceCost>(item.GetCost());
    if (!cost || !(cost->amount > 0))
        return "free";
    return fmt::format("{} {}", StringUtil::FormatDouble(cost->GetAmount()), cost->resourceName);
}

/// As the item's purchase answers: affordable, not held already, within its window and its limits, and not resting
/// after a purchase; one sold for real money as its cell offers it and as the store's purchase answers.
bool CanBeBought(const std::shared_ptr<IShopItemConfig>& item) {
    ShopManager& shop = ShopManager::instance();
    if (std::string bundleName; ShopManager::IsRealMoneyItem(*item, &bundleName))
        return !IAPManager::instance().QueryPurchase(bundleName) && shop.CanPurchaseShopItem(item) &&
               ShopItemUIHelper::CanBePurchasedNow(item.get());
    return !shop.QueryPurchase(item);
}

const Command SHOP("shop",
                   "prints the items on sale, one a line with tabs between: name, category, price, and \"yes\" "
                   "or \"no\" for whether the player can buy it now",
                   [](Playtest& game, const Arguments&) {
                       ShopManager& shop = ShopManager::instance();
                       for (const auto& item : shop.GetActiveShopItemConfigs())
                           game.out() << item->GetName() << '\t' << item->GetCategory() << '\t' << PriceOf(*item)
                                      << '\t' << (CanBeBought(item) ? "yes" : "no") << '\n';
                   });

} // namespace
