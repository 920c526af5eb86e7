/*
 * Drives transactions that are built by chaining costs, conditions, grants and callbacks, and are
 * then run with Execute or merely asked with Query, against the amounts that the fixture holds. A
 * run checks conditions and costs first, then prepares, pays, goes through grants and records in
 * the order they were added, and reports last with the finished outcome. A refused run leaves the
 * amounts as they were and skips the later callbacks. The callbacks write into locals captured by
 * reference, so the order of their entries shows the order of the steps.
 */
#include "rewards/transactions/Transaction.h"
#include "framework/game/GameModeRecord.h"
#include "rewards/RewardsTest.h"
#include "rewards/costs/ResourceCost.h"

class TransactionTest : public RewardsTest {
protected:
    static std::shared_ptr<IReward> Points(double amount) {
        // The text has no enclosing braces, so {} is the placeholder for the amount and not an
        // empty object: 7 gives "amount": 7.
        return Load("ResourceReward", fmt::format(R"("resourceName": "Points", "amount": {})", amount));
    }
};

TEST_F(TransactionTest, PaysAllItsCostsOnceAndGrantsInOrder) {
    Give(30, "Premium");
    std::vector<std::string> steps;
    Transaction buy("Test", GameMode::Default);
    // Two costs in the same resource have to add up and be multiplied by the count: (10 + 5) * 2 =
    // 30, exactly what was given, so a second run can't be paid.
    buy.Pay({std::make_shared<ResourceCost>("Premium", 10), std::make_shared<ResourceCost>("Premium", 5)}, 2)
        .Grant(Points(7))
        .Record([&] { steps.push_back(fmt::format("record {}", Amount())); })
        .Grant(Points(1), 2)
        .Report([&](const TransactionOutcome& outcome) {
            steps.push_back(fmt::format("report {}", outcome.grants.size()));
        });

    // An empty answer means that nothing stands in the way. Asking takes nothing, or the Execute
    // that follows could not pay 30.
    ASSERT_FALSE(buy.Query());
    const TransactionOutcome outcome = buy.Execute();

    EXPECT_TRUE(outcome.executed());
    EXPECT_EQ(Amount("Premium"), 0);
    // 7 from the first grant and 1 twice from the second.
    EXPECT_EQ(Amount(), 9);
    EXPECT_EQ(outcome.paidCount, 2);
    EXPECT_EQ(outcome.paid.size(), 2u);
    // Entries are counted by Grant call and not by repetition, so Points(1) granted twice is one
    // entry.
    EXPECT_EQ(outcome.grants.size(), 2u);
    // The record stands between the two grants and so reads 7, not 9, while the report already
    // sees both grants.
    EXPECT_EQ(steps, (std::vector<std::string>{"record 7", "report 2"}));
    ASSERT_TRUE(outcome.save);

    // The same transaction again: the gems are gone, so it is refused with the first cost named and changes nothing.
    const TransactionOutcome again = buy.Execute();
    ASSERT_TRUE(again.refusal);
    EXPECT_EQ(again.refusal->key, "NotEnoughResource");
    EXPECT_FALSE(again.refusal->replacements.at("resourceCost").empty());
    EXPECT_EQ(Amount(), 9);
    EXPECT_TRUE(again.grants.empty());
    EXPECT_FALSE(again.save);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(TransactionTest, ConditionsRefuseBeforeAnythingIsPaid) {
    Give(10, "Premium");
    bool ended = true;
    int recorded = 0;
    Transaction buy("Test", GameMode::Default);
    // The condition reads `ended` by reference each time it is asked, so the same transaction is
    // refused now and goes through once the flag is cleared below. An empty optional lets it pass.
    buy.Require([&] { return ended ? std::optional(Refusal{"SaleEnded"}) : std::nullopt; })
        .Pay(std::make_shared<ResourceCost>("Premium", 10))
        .Grant(Points(1))
        .Record([&] { ++recorded; });

    EXPECT_EQ(buy.Query()->key, "SaleEnded");
    EXPECT_EQ(buy.Execute().refusal->key, "SaleEnded");
    EXPECT_EQ(Amount("Premium"), 10);
    EXPECT_EQ(recorded, 0);

    ended = false;
    EXPECT_TRUE(buy.Execute().executed());
    EXPECT_EQ(Amount("Premium"), 0);
    EXPECT_EQ(recorded, 1);
}

TEST_F(TransactionTest, RunsInTheModeOfItsSaveAndPutsTheCurrentOneBack) {
    // Collects the mode as the condition, the record and the report see it. The first two run in
    // the transaction's own Default, and the report runs after UserEvent has been put back.
    std::vector<GameMode> seen;
    // The current mode is shared by the whole program. It is set to something other than the
    // transaction's mode so that a switch can be told from no switch.
    GameModeRecord::current().gameMode = GameMode::UserEvent;
    Transaction("Test", GameMode::Default)
        .Require([&] {
            seen.push_back(GameModeRecord::current().gameMode);
            return std::nullopt;
        })
        .Record([&] { seen.push_back(GameModeRecord::current().gameMode); })
        .Report([&](const TransactionOutcome&) { seen.push_back(GameModeRecord::current().gameMode); })
        .Save(SavePolicy::Caller)
        .Execute();
    // Read before the next line sets the mode back for the tests that follow, since that would
    // hide what the transaction left behind.
    const GameMode after = GameModeRecord::current().gameMode;
    GameModeRecord::current().gameMode = GameMode::Default;

    // Asked twice: once by the query that a caller makes, once as it runs.
    EXPECT_EQ(seen, (std::vector{GameMode::Default, GameMode::Default, GameMode::UserEvent}));
    EXPECT_EQ(after, GameMode::UserEvent);
}

// A grant that pays out at once, as a subscription's first day does inside its purchase, is saved with the purchase:
// a save of its own would hold the purchase half done.
TEST_F(TransactionTest, OneRunWithinAnotherIsSavedWithIt) {
    std::vector<std::string> steps;
    std::optional<TransactionOutcome> inner;
    Transaction outer("Outer", GameMode::Default);
    outer.Grant(Points(1))
        .Record([&] {
            // Executes while the outer transaction is still going through its records, so the
            // inner one ends first and its outcome is kept for the checks below. Its 2 points join
            // the outer's 1, which makes the 3 expected later.
            inner = Transaction("Inner", GameMode::Default)
                        .Grant(Points(2))
                        .Save(SavePolicy::Immediate, [&] { steps.push_back("inner saved"); })
                        .Execute();
        })
        .Record(
            [&](const TransactionOutcome& sofar) { steps.push_back(fmt::format("{} granted", sofar.grants.size())); })
        .Report([&](const TransactionOutcome&) { steps.push_back("outer reported"); })
        .Save(SavePolicy::Immediate, [&] { steps.push_back("outer saved"); });
    struct Listener : Tracked {
    } listener;
    // The event gives the transaction's name, so one listener can tell the two apart. Its entries
    // show that the inner event is held back until the outer one has reported.
    listener.Listen(Transaction::executedEvent,
                    [&](const std::string& name, const TransactionOutcome&) { steps.push_back(name + " executed"); });
    const TransactionOutcome outcome = outer.Execute();

    ASSERT_TRUE(inner && inner->executed());
    EXPECT_FALSE(inner->save) << "the outer one saves it";
    EXPECT_EQ(Amount(), 3);
    EXPECT_EQ(outcome.grants.size(), 1u) << "the inner one's grants are its own";
    ASSERT_TRUE(outcome.save);
    // Nothing is saved before the outer one's save, and the inner one is told of once that is asked for.
    EXPECT_EQ(steps, (std::vector<std::string>{"1 granted", "outer reported", "Inner executed", "Outer executed"}));

    // On its own again, it saves itself.
    const TransactionOutcome alone = Transaction("Inner", GameMode::Default).Grant(Points(2)).Execute();
    EXPECT_TRUE(alone.save);
}

TEST_F(TransactionTest, PreparesOnlyWhenItRunsAndBeforeItPays) {
    Give(10, "Premium");
    std::vector<double> heldWhenPrepared;
    Transaction buy("Test", GameMode::Default);
    buy.Prepare([&] { heldWhenPrepared.push_back(Amount("Premium")); })
        .Pay(std::make_shared<ResourceCost>("Premium", 10));

    EXPECT_FALSE(buy.Query());
    EXPECT_TRUE(heldWhenPrepared.empty()) << "a query prepares nothing";
    EXPECT_TRUE(buy.Execute().executed());
    EXPECT_TRUE(buy.Execute().refusal);
    EXPECT_EQ(heldWhenPrepared, std::vector<double>{10}) << "once, before the gems were paid, and not when refused";
}

TEST_F(TransactionTest, RewardsDecidedAsItRunsAreGrantedAfterThePaymentEachItsCountOfTimes) {
    Give(10, "Premium");
    std::vector<std::string> steps;
    Transaction draw("Test", GameMode::Default);
    draw.Pay(std::make_shared<ResourceCost>("Premium", 10))
        .GrantDecided([&] {
            steps.push_back(fmt::format("drawn with {} gems", Amount("Premium")));
            // Pairs of a reward and its count: 2 three times and 5 once make the 11 that the
            // record reads. The null entry adds neither points nor a grant.
            return Transaction::DecidedRewards{{Points(2), 3}, {nullptr, 1}, {Points(5), 1}};
        })
        .Record([&] { steps.push_back(fmt::format("record {}", Amount())); });

    EXPECT_TRUE(steps.empty()) << "nothing is decided before it runs";
    const TransactionOutcome outcome = draw.Execute();
    ASSERT_TRUE(outcome.executed());
    EXPECT_EQ(steps, (std::vector<std::string>{"drawn with 0 gems", "record 11"}));
    EXPECT_EQ(outcome.grants.size(), 2u) << "one grant a reward, the null one skipped";

    // Refused: nothing is decided.
    steps.clear();
    // The 10 gems went to the first run, so the cost refuses this one before the deciding callback
    // is reached.
    EXPECT_TRUE(draw.Execute().refusal);
    EXPECT_TRUE(steps.empty());
}
