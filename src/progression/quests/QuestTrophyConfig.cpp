/*
 * Turns a quest's configuration into a running quest: a model that remembers the subject, a
 * statistic objective that measures progress, and the name, icon and texts shown for it. The
 * subject links them, since a random one is drawn once when the model is built and read back from
 * the model afterwards. Objectives are cached by subject until a quest model is deleted or
 * renamed. Objectives with a context must be registered with StatisticManager when the model is
 * built, and moved or removed along with it.
 */
#include "progression/quests/QuestTrophyConfig.h"

#include <charconv>
#include <sstream>

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/core/Text.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "progression/objectives/StatisticObjective.h"
#include "progression/prestige/PrestigeLevelPrerequisite.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/quests/QuestHelper.h"
#include "progression/statistics/StatisticManager.h"
#include "state/models/TrophyModels.h"

DESCRIBE(BaseQuestTrophyConfig, BaseTrophyConfig, prestigeLevel, difficulty, useForHigherLevels, recurring,
         prestigeMilestoneRewardOverride, action, value, growthRate);
DESCRIBE(InvestmentQuestTrophyConfig, BaseQuestTrophyConfig, investment);
DESCRIBE(WorkerQuestTrophyConfig, BaseQuestTrophyConfig, worker);
DESCRIBE(ResourceQuestTrophyConfig, BaseQuestTrophyConfig, resource);

namespace {

constexpr const char* RANDOM_SUBJECT = "Random";
constexpr const char* ANY_SUBJECT = "Any";

// The model's own subject comes before the configured one, because only the model knows what was
// drawn. A null model, one of another type or one with an empty field falls back to the
// configuration.
template <class Model>
std::string SubjectOf(const BaseTrophyModel* model, std::string Model::* field, const std::string& configured) {
    if (const auto* quest = dynamic_cast<const Model*>(model); quest && !(quest->*field).empty())
        return quest->*field;
    // Nothing counts a statistic for "Random": a quest whose draw failed takes any subject.
    return configured == RANDOM_SUBJECT ? ANY_SUBJECT : configured;
}

// An empty subject, as a failed draw returns, is stored as "Any", so a new model always has a
// subject.
template <class Model>
std::shared_ptr<Model> MakeModel(std::string Model::* field, std::string subject) {
    const auto model = std::make_shared<Model>();
    *model.*field = subject.empty() ? ANY_SUBJECT : std::move(subject);
    return model;
}

// The whole text must be a number that fits an int: "12" and "-3" pass, "12a" does not. The error
// is tested too, because an empty text also stops at its end.
bool IsInteger(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return stop == end && error == std::errc();
}

} // namespace

// A configured name wins. The generated one uses the configured subject, not the drawn one, so it
// stays the same whatever the draw gives. It also serves as the statistic context, so changing any
// of its parts gives the quest another context.
std::string BaseQuestTrophyConfig::GetName() const {
    if (!name.empty())
        return name;
    return fmt::format("{}_{}_{}_{}_{}_{}", GetKind(), GetActionName(), GetConfiguredSubject(), prestigeLevel,
                       difficulty, sortOrder);
}

std::string BaseQuestTrophyConfig::GetCategory() const {
    return GetKind() + "_" + GetActionName();
}

// The level condition is added only when no prerequisites are present, so configured ones replace
// it entirely. It is built at the first call and kept; later changes to the level or the flag do
// not reach it. For level 3, "eq" asks for exactly that level and "ge" also accepts level 4.
const Prerequisites& BaseQuestTrophyConfig::GetPrerequisites() const {
    if (m_prereqs.empty()) {
        const auto onLevel = std::make_shared<PrestigeLevelPrerequisite>();
        onLevel->prestigeLevel = prestigeLevel;
        onLevel->comparisonType = useForHigherLevels ? "ge" : "eq";
        m_prereqs.push_back(onLevel);
    }
    return m_prereqs;
}

// Both checks run before the result is returned, so one call reports both problems.
bool BaseQuestTrophyConfig::CheckSanity() const {
    if (GetConfiguredSubject().empty())
        Log::Warning("{} Quest Trophy has a null or empty {}.", GetKind(), AsciiLower(GetKind()));
    if (!action)
        Log::Warning("{} Quest Trophy has a null or empty action.", GetKind());
    return action && !GetConfiguredSubject().empty();
}

// The tier plays no part: each tier gets the same objective. The action is checked here because
// the method called next uses it without a check.
std::shared_ptr<IObjective> BaseQuestTrophyConfig::GetObjective(int, const BaseTrophyModel* model) const {
    return action ? GetStatisticObjective(model) : nullptr;
}

std::shared_ptr<StatisticObjective> BaseQuestTrophyConfig::GetStatisticObjective(const BaseTrophyModel* model) const {
    const std::string subject = GetSubject(model);
    // A cached objective keeps the target it was built with, even if more quests have been
    // completed since.
    if (const auto* known = Lookup(m_objectivesBySubject, subject))
        return *known;

    const auto objective = std::make_shared<StatisticObjective>();
    // "Any" is the configuration's word; the statistics keep their total under ALL_SUBJECT.
    objective->name = action->GetStatisticName(subject == ANY_SUBJECT ? StatisticName::ALL_SUBJECT : subject);
    // A recurring quest always counts in its own context, even for an action such as Buy whose
    // type is otherwise PRESTIGE, so earlier progress on the level does not complete it again.
    objective->type = recurring ? StatisticType::CONTEXT : action->GetStatisticType();
    if (objective->type == StatisticType::CONTEXT)
        objective->context = GetName();
    // With a value of 10, a growth rate of 2 and 3 completed quests the target is 16. Without a
    // configured value the objective keeps its default.
    if (value != UNDEFINED_DOUBLE)
        objective->value = value + growthRate * PrestigeManager::instance().GetQuestsCompleted();
    return m_objectivesBySubject[subject] = objective;
}

// The subject has to be settled first, since it decides which statistic receives the context. An
// objective without a context needs no registration.
std::shared_ptr<BaseTrophyModel> BaseQuestTrophyConfig::BuildTrophyModel() {
    const auto model = BuildModelWithSubject();
    if (const auto objective = GetStatisticObjective(model.get()); !objective->context.empty())
        StatisticManager::instance().AddContextToStatistic(objective->name, objective->context);
    return model;
}

// The objective is fetched before the cache is cleared, to remove the context from the same
// statistic that received it. Clearing makes the next quest compute its target from the quests
// completed by then.
void BaseQuestTrophyConfig::OnTrophyModelDelete(const BaseTrophyModel& model) {
    if (const auto objective = GetStatisticObjective(&model); !objective->context.empty())
        StatisticManager::instance().RemoveContextFromStatistic(objective->name, objective->context);
    m_objectivesBySubject.clear();
}

// Moves the progress kept under the old name to the name that the configuration gives now.
void BaseQuestTrophyConfig::OnTrophyModelRename(const BaseTrophyModel& model, const std::string& oldName) {
    if (const auto objective = GetStatisticObjective(&model); !objective->context.empty())
        StatisticManager::instance().RenameContextFromStatistic(objective->name, oldName, objective->context);
    // The quests are not counted yet, so that objective's target may be too low.
    m_objectivesBySubject.clear();
}

// Tries the trophy's own icon, then the subject's, and last the secret icon.
Sprite BaseQuestTrophyConfig::GetIconSprite(int tier, const BaseTrophyModel* model) const {
    Sprite icon = BaseTrophyConfig::GetIconSprite(tier, model);
    if (!icon)
        icon = LoadSubjectIcon(GetSubject(model));
    return icon ? icon : SpriteManager::instance().LoadSprite("SecretIcon");
}

Sprite BaseQuestTrophyConfig::LoadSubjectIcon(const std::string& subject) const {
    return SpriteManager::instance().LoadPrefixedSprite(GetKind() + "Icon_", subject);
}

std::string BaseQuestTrophyConfig::LocalizeSubject(const std::string& subject) const {
    return LocalizationManager::instance().GetPrefixedText(GetKind() + "Name_", subject);
}

// The placeholder is the kind in lower case, so the texts of each kind must use that word.
StringMap<std::string> BaseQuestTrophyConfig::GetLocalizationReplacements(const BaseTrophyModel* model) const {
    return {{AsciiLower(GetKind()), LocalizeSubject(GetSubject(model))}};
}

// "Any" has an instruction text of its own, since a sentence written around a named subject would
// not fit it.
std::string BaseQuestTrophyConfig::GetInstructionsSuffix(const std::string& subject) const {
    return subject == ANY_SUBJECT ? "_Any" : "";
}

std::string BaseQuestTrophyConfig::LocalizeInstructions(const BaseTrophyModel* model) const {
    const std::string key = action ? action->GetLocalizationKey() : "QuestAction_" + className();
    return LocalizationManager::instance().GetText(key + GetInstructionsSuffix(GetSubject(model)),
                                                   GetLocalizationReplacements(model));
}

// Splits the name at its underscores and sorts the parts: from "Buy_Any_3_1_20" the numbers 3, 1
// and 20 go to the context, and "Buy" and "Any" to the summary. The order within each is kept.
void BaseQuestTrophyConfig::GetIdAndDescription(std::string& context, std::string& summary) const {
    context.clear();
    summary.clear();
    std::istringstream parts(GetName());
    for (std::string part; std::getline(parts, part, '_');) {
        std::string& text = IsInteger(part) ? context : summary;
        text = StringUtil::AppendWithCustomSeparator(text, part, "_");
    }
}

std::string InvestmentQuestTrophyConfig::GetSubject(const BaseTrophyModel* model) const {
    return SubjectOf(model, &InvestmentQuestTrophyModel::investmentName, investment);
}

// The draw happens here and nowhere else in this class; GetSubject only reads its result, so the
// subject does not change while the quest runs.
std::shared_ptr<BaseTrophyModel> InvestmentQuestTrophyConfig::BuildModelWithSubject() const {
    return MakeModel(&InvestmentQuestTrophyModel::investmentName,
                     investment == RANDOM_SUBJECT ? QuestHelper::GetRandomInvestmentNameForQuest(difficulty)
                                                  : investment);
}

std::string WorkerQuestTrophyConfig::GetSubject(const BaseTrophyModel* model) const {
    return SubjectOf(model, &WorkerQuestTrophyModel::workerName, worker);
}

// The draw can come back empty when no worker automates the generator; MakeModel then stores
// "Any".
std::shared_ptr<BaseTrophyModel> WorkerQuestTrophyConfig::BuildModelWithSubject() const {
    return MakeModel(&WorkerQuestTrophyModel::workerName,
                     worker == RANDOM_SUBJECT ? QuestHelper::GetRandomWorkerNameForQuest(difficulty) : worker);
}

std::string ResourceQuestTrophyConfig::GetSubject(const BaseTrophyModel* model) const {
    return SubjectOf(model, &ResourceQuestTrophyModel::resourceName, resource);
}

std::shared_ptr<BaseTrophyModel> ResourceQuestTrophyConfig::BuildModelWithSubject() const {
    return MakeModel(&ResourceQuestTrophyModel::resourceName, resource);
}

// Resources have names and icons shared with the rest of the game, so this and the icon method
// below bypass the lookup by kind.
std::string ResourceQuestTrophyConfig::LocalizeSubject(const std::string& subject) const {
    return LocalizationManager::instance().GetResourceName(subject);
}

Sprite ResourceQuestTrophyConfig::LoadSubjectIcon(const std::string& subject) const {
    return SpriteManager::instance().GetResourceIcon(subject);
}
