/*
 * Drives the simulated store's purchase sheet the way a player would, by tapping its buttons or
 * pressing the back key in a launched game. Each test launches the game, initializes the store
 * with one consumable and waits for the recorder to hear "up" before it starts a purchase. The
 * recorder's lines then show what the game was told, and the ledger shows what the store kept.
 */
#include "support/GameTest.h"
#include "support/StoreRecorder.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StoreSheetTest : public GameTest {
protected:
    StoreSheetTest() {
        // The sheet takes its title and price from this entry: 1.99 with the currency EUR is shown
        // as "1.99 €".
        files["data/store/catalog.json"] =
            R"({"currency": "EUR", "products": {"android.gems": {"title": "Pouch of gems", "price": 1.99}}})";
    }

    LocalStore& store() { return local().store; }
    std::vector<std::string> States() {
        std::vector<std::string> states;
        for (const StoreTransaction& transaction : store().Ledger())
            states.push_back(std::string(GetLedgerStateName(transaction.state)));
        return states;
    }

    StoreRecorder listener;
};

TEST_F(StoreSheetTest, ThePlayerAnswersAPurchaseByTheSheetsButtons) {
    Launch();
    store().Initialize({{"gems", StoreProductType::Consumable, {{GOOGLE_PLAY_STORE, "android.gems"}}}}, listener);
    game().Wait(0.1);
    ASSERT_THAT(listener.Take(), ElementsAre("up"));

    const std::pair<const char*, const char*> taps[] = {{"Cancel", "failed gems: Cancelled"},
                                                        {"Fail", "failed gems: PaymentDeclined"},
                                                        {"Buy", "delivered gems TK-000001"},
                                                        {"Later", "failed gems: PaymentPending"}};
    for (const auto& [button, told] : taps) {
        listener.controller->InitiatePurchase("gems", "consume");
        game().Wait(0.2);
        ASSERT_TRUE(store().sheet()) << button;
        // Drops what earlier rounds printed, so the texts checked below come from this round's
        // sheet.
        output.str("");
        game().Run("texts");
        EXPECT_THAT(output.str(),
                    testing::AllOf(HasSubstr("Simulated"), HasSubstr("Pouch of gems"), HasSubstr("1.99 €")));
        game().Tap(std::string("LocalStoreSheet/") + button);
        game().Wait(0.2);
        EXPECT_FALSE(store().sheet()) << button;
        EXPECT_THAT(listener.Take(), ElementsAre(told));
        // Confirming consumes the delivered purchase, so its ledger state is "consumed" at the
        // end.
        if (std::string(button) == "Buy")
            listener.controller->ConfirmPendingPurchase(listener.deliveries.back().product, "TK-000001");
    }
    // Four purchases leave two entries: the cancelled and the declined one leave none, which is
    // also why the third purchase gets the first token, TK-000001.
    EXPECT_THAT(States(), ElementsAre("consumed", "deferred"));
}

TEST_F(StoreSheetTest, TheBackKeyCancelsTheSheetAndNothingBeneathIt) {
    Launch();
    store().Initialize({{"gems", StoreProductType::Consumable, {{GOOGLE_PLAY_STORE, "android.gems"}}}}, listener);
    game().Wait(0.1);
    // Empties the recorder of "up", so that the later check sees the cancellation alone.
    listener.Take();
    DialogHelper::DisplayConfirmDialog(std::make_shared<ConfirmDialog::Options>());
    game().Wait(1);
    ASSERT_TRUE(ViewManager::instance().activeDialog());
    listener.controller->InitiatePurchase("gems", "consume");
    game().Wait(0.2);
    ASSERT_TRUE(store().sheet());

    // With the dialog open beneath the sheet, one press may close the sheet only; the second press
    // below then closes the dialog.
    game().PressBack();
    game().Wait(0.2);
    EXPECT_FALSE(store().sheet());
    EXPECT_THAT(listener.Take(), ElementsAre("failed gems: Cancelled"));
    EXPECT_TRUE(ViewManager::instance().activeDialog()) << "the key reached the dialog beneath the sheet";
    game().PressBack();
    EXPECT_FALSE(ViewManager::instance().activeDialog());
}

} // namespace
