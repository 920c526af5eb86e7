// The running numbers of the production chain: stock, progress, and what each producer is doing.

#include <cfloat>

#include "framework/util/NumberPrecisionUtil.h"
#include "production/investments/InvestmentManager.h"
#include "progression/statistics/StatisticManager.h"
#include "state/resources/ResourceManager.h"

namespace {

template <class State>
void SetState(StringMap<State>& states, const std::string& name, State state) {
    // A name not listed yet counts as being in the default state, so setting that state stores
    // nothing and raises no event.
    if (name.empty() || ValueOr(states, name) == state)
        return;
    // Stored before the event, so a listener that asks for the state gets the new one.
    states[name] = state;
    InvestmentManager::investmentStateModifiedEvent(name);
}

} // namespace

// A generator keeps its stock as a shared resource if it makes something other than what the
// active collector handles. With the same resource, or without a collector, the stock lies in its
// own model.
bool InvestmentManager::InvestmentUsesGlobalStorage(const std::string& name) const {
    const auto investment = GetInvestmentConfig(name);
    if (!investment || investment->type != InvestmentType::Generator)
        return false;
    const auto collector = GetActiveCollectorConfig();
    return collector && collector->GetResource() != investment->GetResource();
}

double InvestmentManager::GetInvestmentStorage(const std::string& name) const {
    // The config needs no test here: the check is true just for an investment that was found.
    if (InvestmentUsesGlobalStorage(name))
        return ResourceManager::instance().GetResourceAmount(GetInvestmentConfig(name)->GetResource());
    const InvestmentModel* model = GetInvestment(name);
    return model ? model->storage : 0;
}

// The result is the new stock if it is kept in the model. For a shared resource it is 0, and the
// amount has to be read through GetInvestmentStorage.
double InvestmentManager::ModifyInvestmentStorage(const std::string& name, double delta) {
    const auto investment = GetInvestmentConfig(name);
    double stock = 0;
    if (InvestmentUsesGlobalStorage(name)) {
        ResourceManager::instance().ModifyResourceAmount(investment->GetResource(), delta);
    } else if (InvestmentModel* model = GetInvestment(name)) {
        // As a resource, a stock never falls below 0, nor past the largest double, which a save could not hold. What
        // is collected is what the stock lost, not what was asked for.
        const double before = model->storage;
        stock = model->storage = std::clamp(before + delta, 0.0, DBL_MAX);
        // With 5 in stock and a delta of -8, the stock ends at 0 and 5 are counted as collected.
        if (investment)
            CountStatistics(StatisticName::INVESTMENT_COLLECT_PREFIX, *investment, before - stock);
    } else {
        Log::Warning("Cannot update investment storage; investment is not set for {}", name);
        return 0;
    }
    investmentStorageModifiedEvent(name, delta);
    return stock;
}

void InvestmentManager::OverrideInvestmentStorage(const std::string& name, double value) {
    // Taken before the write, as afterwards the old stock is gone. Raising 20 to 50 gives 30,
    // which a shared resource receives as a delta while the model receives the value itself.
    // Unlike ModifyInvestmentStorage, this counts nothing as collected.
    const double change = value > 0 ? value - GetInvestmentStorage(name) : 0;
    if (InvestmentUsesGlobalStorage(name))
        ResourceManager::instance().ModifyResourceAmount(GetInvestmentConfig(name)->GetResource(), change);
    else if (InvestmentModel* model = GetInvestment(name, true))
        model->storage = std::max(value, 0.0);
    investmentStorageModifiedEvent(name, change);
}

// Takes the final stock and the collected amount separately, since the one does not show the
// other: making 30 and collecting 25 moves a stock of 10 just to 15. The stock is stored as given,
// without a clamp.
void InvestmentManager::SettleInvestmentStorage(const std::string& name, double stock, double collected) {
    const auto investment = GetInvestmentConfig(name);
    InvestmentModel* model = GetInvestment(name);
    if (!investment || !model)
        return;
    // Exchange stores the new stock and returns the old one, so 15 over 10 gives a change of 5.
    const double change = stock - std::exchange(model->storage, stock);
    CountStatistics(StatisticName::INVESTMENT_COLLECT_PREFIX, *investment, collected);
    investmentStorageModifiedEvent(name, change);
}

// Passes a change of a shared resource on to the enabled generators that keep their stock in it;
// one change can raise several events.
void InvestmentManager::OnResourceModified(const std::string& resourceName, double delta) {
    for (const auto& investment : enabledInvestmentConfigs())
        if (investment->GetResource() == resourceName && InvestmentUsesGlobalStorage(investment->name))
            investmentStorageModifiedEvent(investment->name, delta);
}

double InvestmentManager::GetInvestmentProgress(const std::string& name) const {
    const InvestmentModel* model = GetInvestment(name);
    return model ? model->progress : 0;
}

// Stores the value as it is, so the caller keeps it within the production time. Without a model
// the call does nothing.
void InvestmentManager::SetInvestmentProgress(const std::string& name, double value) {
    if (InvestmentModel* model = GetInvestment(name))
        model->progress = value;
}

// Returns the progress after the addition, without a cap at the production time.
double InvestmentManager::ModifyInvestmentProgress(const std::string& name, double delta) {
    InvestmentModel* model = GetInvestment(name);
    return model ? model->progress += delta : 0;
}

void InvestmentManager::OnAccelerateProductionByTimePeriod(int seconds) {
    if (seconds <= 0)
        return;
    for (const auto& generator : GetActiveGeneratorConfigsByBoardPosition()) {
        const std::string& name = generator->name;
        const double cycle = GetInvestmentProductionTime(name);
        const bool delivering = GetInvestmentGeneratorState(name) == InvestmentGeneratorState::DronesTriggered;
        // Generators whose drones are under way keep their progress. A cycle of 0 means no
        // production and must not reach the Mod below.
        if (!IsInvestmentActive(name) || delivering || cycle <= 0)
            continue;

        const double progress = GetInvestmentProgress(name) + seconds;
        // With a cycle of 10, a progress of 4 and 27 seconds the sum is 31: an automated generator
        // goes on at 1, another waits at a full 10. A sum of exactly 10 also stays at 10.
        if (progress > cycle && IsAutomationUnlocked(name)) {
            // Raised before the progress is written, so a listener still reads the old progress.
            onInvestmentAccelerateProductionByTimePeriod(name);
            SetInvestmentProgress(name, NumberPrecisionUtil::Mod(progress, cycle));
        } else {
            SetInvestmentProgress(name, std::min(progress, cycle));
        }
    }
}

// A name without an entry gives the default state, the same one that SetState compares with.
InvestmentGeneratorState InvestmentManager::GetInvestmentGeneratorState(const std::string& name) const {
    return ValueOr(m_states.generators, name);
}

InvestmentCollectorState InvestmentManager::GetInvestmentCollectorState(const std::string& name) const {
    return ValueOr(m_states.collectors, name);
}

InvestmentSellerState InvestmentManager::GetInvestmentSellerState(const std::string& name) const {
    return ValueOr(m_states.sellers, name);
}

// Each kind of producer has its own map, but the three setters raise the same event, which carries
// just the name; a listener has to ask for the state it wants.
void InvestmentManager::SetInvestmentGeneratorState(const std::string& name, InvestmentGeneratorState state) {
    SetState(m_states.generators, name, state);
}

void InvestmentManager::SetInvestmentCollectorState(const std::string& name, InvestmentCollectorState state) {
    SetState(m_states.collectors, name, state);
}

void InvestmentManager::SetInvestmentSellerState(const std::string& name, InvestmentSellerState state) {
    SetState(m_states.sellers, name, state);
}
