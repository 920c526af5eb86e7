// Which investments are configured, which of them stand on the board, and where.

#include "framework/config/ConfigManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"

namespace {

// The seller and the collector have one fixed place each and the generators follow from 2 on, so
// the third generator stands at 4.
constexpr int SELLER_POSITION = 0;
constexpr int COLLECTOR_POSITION = 1;
constexpr int FIRST_GENERATOR_POSITION = 2;

// A missing template is logged and returned as null. PlaceOnBoard stores that null and still
// enables the investment, so templateConfig may be null on an enabled one.
std::shared_ptr<InvestmentTemplateConfig> LoadInvestmentTemplateConfig(const std::string& name) {
    auto config = ConfigManager::instance().GetConfig<InvestmentTemplateConfig>("config/investment_templates", name);
    if (!config)
        Log::Warning("Unable to load investment template config {}.", name);
    return config;
}

} // namespace

void InvestmentManager::RegisterInvestment(const std::shared_ptr<InvestmentConfig>& investment) {
    if (!investment)
        return Log::Warning("AddInvestmentConfigs: investment config is null.");
    if (investment->name.empty())
        return Log::Warning("AddInvestmentConfigs: investment config is has an empty name.");
    // Later code, such as PlaceOnBoard and the milestone rewards, dereferences the type config
    // untested and relies on this check. It needs m_config to be set before the first
    // registration.
    if (!GetInvestmentTypeConfig(investment->type))
        return Log::Warning("AddInvestmentConfigs: investment type config for {} is null.", investment->name);
    // One call both tests and inserts. The first investment of a name stays and a later one is
    // dropped before it reaches byType, so the two maps hold the same investments.
    if (!m_registry.byName.emplace(investment->name, investment).second)
        return Log::Warning("AddInvestmentConfigs: {} already exists.", investment->name);
    m_registry.byType[investment->type].push_back(investment);
}

// Places the investments in the order of the prestige entries, which thereby decides the order of
// the generators. It appends to the board lists and does not empty them first, so it expects them
// to be empty.
void InvestmentManager::LayOutBoard() {
    // From the save: a restart may have brought another one, and comes to the prestige manager only after this.
    const PrestigeManager& prestige = PrestigeManager::instance();
    const auto level = prestige.GetLevelConfig(prestige.GetTotalPrestigeLevel());
    if (!level)
        return Log::Error("Cannot set investment; activeLevelConfig is not set");
    const PrestigeInvestmentConfigs entries = level->GetInvestmentConfigsByCycle(prestige.GetPrestigeCycle());
    if (entries.empty())
        return Log::Error("Cannot set investment; activeInvestments is not set");

    // A bad entry is logged and skipped without leaving a gap: of three generators whose second is
    // unknown, the third moves up and stands at position 3 instead of 4.
    for (const auto& entry : entries) {
        if (!entry || entry->name.empty())
            Log::Error("Cannot set investment; prestigeInvestmentConfig is not set for prestige : {}", level->name);
        else if (const auto investment = ValueOr(m_registry.byName, entry->name))
            PlaceOnBoard(investment);
        else
            Log::Error("Failed to get active investment; cannot find investment mapped to name : {}", entry->name);
    }
}

void InvestmentManager::PlaceOnBoard(const std::shared_ptr<InvestmentConfig>& investment) {
    InvestmentConfigs& ofSameType = m_registry.boardByType[investment->type];
    // Must be read before the push below: the first generator then gets template 0 and the second
    // 1. Other types use template 0 however many there are.
    const int templateIndex = investment->type == InvestmentType::Generator ? static_cast<int>(ofSameType.size()) : 0;
    ofSameType.push_back(investment);

    std::string fileName;
    if (investment->type == InvestmentType::None)
        Log::Warning("Cannot set invstment template; unsupported investment type {}", investment->type);
    else
        fileName = GetInvestmentTypeConfig(investment->type)->GetTemplateFileName(templateIndex);
    // Without a file name the investment keeps its place in boardByType but is not listed among
    // the enabled ones.
    if (fileName.empty())
        return Log::Warning("Cannot set invstment template; generatorTemplateName is not set");

    investment->templateConfig = LoadInvestmentTemplateConfig(fileName);
    m_registry.enabled.push_back(investment);
    m_registry.enabledNames.push_back(investment->name);
}

// An empty name quietly gives null, while an unknown one is logged as well. Callers have to test
// the result.
std::shared_ptr<const InvestmentConfig> InvestmentManager::GetInvestmentConfig(const std::string& name) const {
    auto investment = ValueOr(m_registry.byName, name);
    if (!investment && !name.empty())
        Log::Warning("GetInvestmentConfig: Cannot find investment config for {}.", name);
    return investment;
}

std::shared_ptr<const InvestmentTypeConfig> InvestmentManager::GetInvestmentTypeConfig(InvestmentType type) const {
    if (!m_config) {
        Log::Warning("GetInvestmentTypeConfig: investment configs are null.");
        return nullptr;
    }
    auto typeConfig = m_config->GetInvestmentTypeConfig(type);
    if (!typeConfig)
        Log::Warning("GetInvestmentTypeConfig: Cannot find investment type config for {}.", type);
    return typeConfig;
}

// Returns a reference into the registry, not a copy. The static empty list gives the reference
// something lasting to point at when no investment of the type stands on the board.
const InvestmentConfigs& InvestmentManager::GetActiveInvestmentConfigsOfTypeByBoardPosition(InvestmentType type) const {
    static const InvestmentConfigs NONE;
    const InvestmentConfigs* investments = Lookup(m_registry.boardByType, type);
    return investments ? *investments : NONE;
}

const InvestmentConfigs& InvestmentManager::GetActiveGeneratorConfigsByBoardPosition() const {
    return GetActiveInvestmentConfigsOfTypeByBoardPosition(InvestmentType::Generator);
}

// The one placed first counts as active. A further seller or collector on the board is not found
// this way.
std::shared_ptr<const InvestmentConfig> InvestmentManager::GetFirstActiveInvestmentOfType(InvestmentType type) const {
    const InvestmentConfigs& investments = GetActiveInvestmentConfigsOfTypeByBoardPosition(type);
    return investments.empty() ? nullptr : investments.front();
}

std::shared_ptr<const InvestmentConfig> InvestmentManager::GetActiveSellerConfig() const {
    return GetFirstActiveInvestmentOfType(InvestmentType::Seller);
}

std::shared_ptr<const InvestmentConfig> InvestmentManager::GetActiveCollectorConfig() const {
    return GetFirstActiveInvestmentOfType(InvestmentType::Collector);
}

int InvestmentManager::GetBoardPositionForInvestment(const std::string& name) const {
    const auto investment = GetInvestmentConfig(name);
    // Must precede the comparisons: with no seller on the board, a null investment would equal the
    // null seller and be given position 0.
    if (!investment)
        return -1;
    // Compares pointers, not names. That works because the board lists share their objects with
    // byName.
    if (investment == GetActiveSellerConfig())
        return SELLER_POSITION;
    if (investment == GetActiveCollectorConfig())
        return COLLECTOR_POSITION;
    const InvestmentConfigs& generators = GetActiveGeneratorConfigsByBoardPosition();
    const auto found = std::ranges::find(generators, investment);
    // The second generator has index 1 and so position 3. An investment that is registered but not
    // on the board ends here with -1.
    return found == generators.end() ? -1 : FIRST_GENERATOR_POSITION + static_cast<int>(found - generators.begin());
}
