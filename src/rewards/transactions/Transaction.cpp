/*
 * The builder calls store conditions, costs, steps and reports. Execute then queries, prepares,
 * deducts the costs, runs the steps in order and asks for the save. Query and Execute's work up to
 * the last step sit inside a GameModeScope for m_save, which closes before the save request and
 * the reports. Nested runs are linked through the static s_running: an Execute called from
 * another's steps finds the outer transaction there and hands it its save actions and outcome
 * instead of saving.
 */
#include "rewards/transactions/Transaction.h"

#include "content/text/LocalizationManager.h"
#include "framework/game/GameModeRecord.h"
#include "rewards/RewardHelper.h"
#include "rewards/costs/CostHelper.h"
#include "services/session/SessionManager.h"
#include "ui/dialogs/DialogHelper.h"

Refusal Refusal::NotEnough(const ICost& cost, int count) {
    return {"NotEnoughResource",
            {{"resourceName", cost.LocalizeName()},
             {"resourceCost", cost.LocalizeAmount(count)},
             {"resourceIcon", cost.LocalizeIcon()}}};
}

std::string Refusal::LocalizeTitle() const {
    return LocalizationManager::instance().GetText("AlertTitle_" + key, replacements);
}

bool Refusal::Tell() const {
    return DialogHelper::DisplayAlertDialog(key, replacements) != nullptr;
}

Rewards TransactionOutcome::GetAppliedRewards() const {
    return RewardHelper::GetAppliedRewards(grants);
}

Transaction::Transaction(std::string name, GameMode save) : m_name(std::move(name)), m_save(save) {
    // The message reads m_name because the parameter `name` has already been moved from.
    if (save == GameMode::None)
        Log::Warning("Transaction {} names no save; it lands in the current mode's.", m_name);
}

// An empty function is dropped here, so Query can call its conditions without testing them.
Transaction& Transaction::Require(Condition condition) {
    if (condition)
        m_conditions.push_back(std::move(condition));
    return *this;
}

Transaction& Transaction::Prepare(Action prepare) {
    if (prepare)
        m_preparations.push_back(std::move(prepare));
    return *this;
}

// Costs add up over several calls, but the count is one value for all of them: after Pay(a,
// 3).Pay(b, 2), both a and b are checked and deducted with 2.
Transaction& Transaction::Pay(Costs costs, int count) {
    for (auto& cost : costs)
        if (cost)
            m_costs.push_back(std::move(cost));
    m_costCount = count;
    return *this;
}

Transaction& Transaction::Pay(std::shared_ptr<ICost> cost, int count) {
    return Pay(Costs{std::move(cost)}, count);
}

// The step keeps the raw node pointer, so a node given here must still exist when Execute reaches
// the step.
Transaction& Transaction::Grant(Rewards rewards, int count, bool displayMessages, Node* dooberOrigin,
                                int modifierIndex) {
    m_steps.push_back([=, rewards = std::move(rewards)](TransactionOutcome& outcome) {
        RewardHelper::Append(outcome.grants,
                             RewardHelper::ApplyRewards(rewards, count, displayMessages, dooberOrigin, modifierIndex));
    });
    return *this;
}

Transaction& Transaction::Grant(std::shared_ptr<IReward> reward, int count, bool displayMessages, Node* dooberOrigin) {
    return Grant(Rewards{std::move(reward)}, count, displayMessages, dooberOrigin);
}

// `decide` is called when its step runs, so the costs are paid and earlier steps are done by then.
// Each pair gets its own ApplyRewards call because that takes one count for a whole list: {a, 2},
// {b, 1} makes two calls.
Transaction& Transaction::GrantDecided(std::function<DecidedRewards()> decide, bool displayMessages) {
    m_steps.push_back([decide = std::move(decide), displayMessages](TransactionOutcome& outcome) {
        for (const auto& [reward, count] : decide())
            if (reward)
                RewardHelper::Append(outcome.grants, RewardHelper::ApplyRewards({reward}, count, displayMessages));
    });
    return *this;
}

Transaction& Transaction::Record(Action record) {
    m_steps.push_back([record = std::move(record)](TransactionOutcome&) { record(); });
    return *this;
}

// The record sees the costs paid and the grants of the steps added before it. Grants added after
// it are not in the outcome yet, and neither is the save.
Transaction& Transaction::Record(std::function<void(const TransactionOutcome&)> record) {
    m_steps.push_back([record = std::move(record)](TransactionOutcome& outcome) { record(outcome); });
    return *this;
}

Transaction& Transaction::Report(std::function<void(const TransactionOutcome&)> report) {
    m_reports.push_back(std::move(report));
    return *this;
}

Transaction& Transaction::Save(SavePolicy policy, Action onSaved) {
    m_policy = policy;
    m_onSaved = std::move(onSaved);
    return *this;
}

std::optional<Refusal> Transaction::Query() const {
    // What the player holds is read in the save that pays.
    const GameModeScope scope(m_save);
    // The first refusal ends the search. CanExecute comes through here too, so a condition may be
    // asked many times for one run and must not change state.
    for (const Condition& condition : m_conditions)
        if (auto refusal = condition())
            return refusal;
    if (CostHelper::CheckCosts(m_costs, m_costCount))
        return std::nullopt;
    // Looks for a cost that fails by itself, to name it. Each may pass alone while the sum does
    // not, such as two costs of 60 against 100 held; then the first cost is named.
    const auto short_ = std::ranges::find_if(m_costs, [&](const auto& cost) { return !cost->Check(m_costCount); });
    return Refusal::NotEnough(**(short_ == m_costs.end() ? m_costs.begin() : short_), m_costCount);
}

TransactionOutcome Transaction::Execute() {
    TransactionOutcome outcome;
    if ((outcome.refusal = Query()))
        return outcome;
    // Set when this call comes from a step of another transaction; it decides below who saves.
    Transaction* const outer = s_running;
    {
        const GameModeScope scope(m_save);
        for (const Action& prepare : m_preparations)
            prepare();
        if (!CostHelper::DeductCosts(m_costs, m_costCount)) {
            // The query has just passed; only a cost that changes what it holds as it is paid ends up here.
            Log::Warning("Transaction {} could not pay what its query allowed.", m_name);
            outcome.refusal = Refusal::NotEnough(*m_costs.front(), m_costCount);
            return outcome;
        }
        // Filled before the steps run, so that records can read what was paid.
        outcome.paid = m_costs;
        outcome.paidCount = m_costCount;
        RunSteps(outcome);
        // Must follow RunSteps, which empties the nested lists and then lets the steps fill them.
        if (outer)
            HandOnTo(*outer);
    }
    if (outer) {
        for (const auto& report : m_reports)
            report(outcome);
        // Told once the save that holds it has been asked for.
        outer->m_nestedExecuted.emplace_back(m_name, outcome);
        return outcome;
    }
    outcome.save = AskForSave();
    for (const auto& report : m_reports)
        report(outcome);
    // The list is taken out of the member first, so a handler that executes this transaction again
    // cannot alter the list being walked.
    for (const auto& [name, executed] : std::exchange(m_nestedExecuted, {}))
        executedEvent.Raise(name, executed);
    executedEvent.Raise(m_name, outcome);
    return outcome;
}

void Transaction::RunSteps(TransactionOutcome& outcome) {
    // Put back even when a step throws.
    struct Running {
        // Keeps the previous s_running and restores it at the end, so nested runs unwind like a
        // stack.
        explicit Running(Transaction* transaction) : outer(std::exchange(s_running, transaction)) {}
        ~Running() { s_running = outer; }
        Transaction* outer;
    } running(this);
    // Drops what an earlier run left behind when one of its steps threw before the lists were
    // handed on.
    m_nestedOnSaved.clear();
    m_nestedExecuted.clear();
    for (const auto& step : m_steps)
        step(outcome);
}

// A part of the transaction that runs it, such as a grant that starts something which pays at once: a save of its own
// would hold that transaction half done.
void Transaction::HandOnTo(Transaction& outer) {
    // If A runs B and B runs C, A's list becomes B, C, and A's own action follows last. The
    // outcomes go the other way, C before B, because Execute adds B's after this call.
    if (m_onSaved)
        outer.m_nestedOnSaved.push_back(m_onSaved);
    for (auto& action : std::exchange(m_nestedOnSaved, {}))
        outer.m_nestedOnSaved.push_back(std::move(action));
    for (auto& executed : std::exchange(m_nestedExecuted, {}))
        outer.m_nestedExecuted.push_back(std::move(executed));
}

std::optional<SaveResult> Transaction::AskForSave() {
    // Holds copies of the actions and not `this`, so it can still run after the transaction, often
    // a temporary, is gone.
    const Action onSaved = [onSaved = m_onSaved, nested = std::exchange(m_nestedOnSaved, {})] {
        for (const auto& action : nested)
            action();
        if (onSaved)
            onSaved();
    };
    SessionManager& session = SessionManager::instance();
    if (m_policy == SavePolicy::Immediate)
        return session.SaveUserImmediately(onSaved);
    if (m_policy == SavePolicy::Queued)
        return session.SaveUser(onSaved);
    return std::nullopt;
}
