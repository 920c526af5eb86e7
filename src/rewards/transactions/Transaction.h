#pragma once

#include <functional>
#include <optional>

#include "engine/core/Collections.h"
#include "engine/core/Event.h"
#include "framework/GameMode.h"
#include "framework/saving/SaveRequest.h"
#include "rewards/IReward.h"
#include "rewards/costs/ICost.h"

class Node;

/// Why a transaction cannot run, in words the player can be shown: the texts "AlertTitle_" + `key` and
/// "AlertMessage_" + `key`.
struct Refusal {
    std::string key;
    StringMap<std::string> replacements;

    /// The costs that cannot all be paid together: the first of them, named with its amount.
    static Refusal NotEnough(const ICost& cost, int count = 1);

    std::string LocalizeTitle() const;
    /// An alert with the message. False when it could not be shown.
    bool Tell() const;
};

/// When what a transaction did reaches storage.
enum class SavePolicy {
    /// Saved at once: what is paid for, or granted only once.
    Immediate,
    /// With the next queued save: what is often done again at once, such as buying the same thing twice.
    Queued,
    /// The caller's own save holds it, such as a restart's that follows.
    Caller,
};

/// What a transaction that ran did. One that was refused paid, granted and saved nothing.
struct TransactionOutcome {
    std::optional<Refusal> refusal;
    /// The costs paid, each `count` times, and the grants made, in order.
    Costs paid;
    int paidCount = 0;
    RewardGrants grants;
    /// The save that was asked for; none when refused or when the caller saves.
    std::optional<SaveResult> save;

    bool executed() const { return !refusal; }
    /// What the grants gave, with each indeterminate reward replaced by what it granted.
    Rewards GetAppliedRewards() const;
};

/// One purchase, claim or payout, after the model of a game action: it holds its costs, its rewards, what it records
/// (counters, limits, cooldowns, perks spent, its analytics), the save it lands in and when that is saved. `Query`
/// answers whether it may run, and `Execute` runs it once, whole: every check before anything is paid, then the costs
/// together, the grants and the records in the order they were given, inside the mode of its save, then the save and
/// the reports.
///
///     Transaction(TransactionKind::SHOP, GameMode::Default)
///         .Require([&] { return item.Ended() ? std::optional(Refusal{"SaleEnded"}) : std::nullopt; })
///         .Pay(item.cost)
///         .Grant(item.rewards)
///         .Record([&] { item.purchases++; })
///         .Execute();
///
/// The feature that builds it names its save: `Default` for the main game's, `UserEvent` for the running event's,
/// whatever mode the player is in when it runs.
class Transaction {
public:
    using Condition = std::function<std::optional<Refusal>()>;

    /// Raised after each transaction that ran, with its name and outcome, once its save has been asked for: for one
    /// that ran within another, after the other's reports, just before the other's own.
    static inline Event<const std::string&, const TransactionOutcome&> executedEvent;

    Transaction(std::string name, GameMode save);

    const std::string& name() const { return m_name; }

    /// Asked in order, before the costs: a refusal, or nothing when it may run.
    Transaction& Require(Condition condition);
    /// Run once it is to run, before anything is paid: what its reports must know of the state before, such as a
    /// snapshot of what the player holds.
    Transaction& Prepare(Action prepare);
    /// Paid together, all or none. Null costs are skipped.
    Transaction& Pay(Costs costs, int count = 1);
    Transaction& Pay(std::shared_ptr<ICost> cost, int count = 1);
    /// Granted in order; null rewards are skipped.
    Transaction& Grant(Rewards rewards, int count = 1, bool displayMessages = false, Node* dooberOrigin = nullptr,
                       int modifierIndex = 0);
    Transaction& Grant(std::shared_ptr<IReward> reward, int count = 1, bool displayMessages = false,
                       Node* dooberOrigin = nullptr);
    /// Rewards that are known only as it runs, such as what a draw drew: each granted its count of times, in order,
    /// one grant a reward. Null rewards are skipped.
    using DecidedRewards = std::vector<std::pair<std::shared_ptr<IReward>, int>>;
    Transaction& GrantDecided(std::function<DecidedRewards()> decide, bool displayMessages = false);
    /// A change to the player's state that is part of it: a counter, a limit, a cooldown, a perk spent.
    Transaction& Record(Action record);
    /// The same, for a record of what was paid and granted before it, such as a purchase's history.
    Transaction& Record(std::function<void(const TransactionOutcome&)> record);
    /// Run after the save is asked for, with the outcome: analytics, events, messages.
    Transaction& Report(std::function<void(const TransactionOutcome&)> report);
    /// `Immediate` unless set. `onSaved` runs once the save holds it; the caller's own save has no such action. One
    /// that runs within the grants or records of another is part of that one: the other's save holds it, its `onSaved`
    /// runs with the other's, and only its reports run at once.
    Transaction& Save(SavePolicy policy, Action onSaved = {});

    /// Whether it may run now, and if not why. Changes nothing.
    std::optional<Refusal> Query() const;
    bool CanExecute() const { return !Query(); }
    /// Runs it, unless `Query` refuses it.
    TransactionOutcome Execute();

private:
    /// Grants and records, in the order given, as the running transaction.
    void RunSteps(TransactionOutcome& outcome);
    /// Run within `outer`'s steps: what waits for the save, and what is told after it, wait for `outer`'s.
    void HandOnTo(Transaction& outer);
    /// Asks for the save as its policy says, with what waits for it.
    std::optional<SaveResult> AskForSave();

    std::string m_name;
    GameMode m_save;
    std::vector<Condition> m_conditions;
    std::vector<Action> m_preparations;
    Costs m_costs;
    int m_costCount = 1;
    /// Grants and records, in the order given.
    std::vector<std::function<void(TransactionOutcome&)>> m_steps;
    std::vector<std::function<void(const TransactionOutcome&)>> m_reports;
    SavePolicy m_policy = SavePolicy::Immediate;
    Action m_onSaved;
    /// Of the transactions that ran within this one's steps: the actions to run once its save holds them, and their
    /// names and outcomes, to raise `executedEvent` with once it has asked for its save.
    std::vector<Action> m_nestedOnSaved;
    std::vector<std::pair<std::string, TransactionOutcome>> m_nestedExecuted;

    /// The transaction whose steps are running.
    static inline Transaction* s_running = nullptr;
};
