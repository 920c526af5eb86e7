#pragma once

#include "engine/reflect/Serializer.h"
#include "progression/quests/QuestAction.h"
#include "progression/trophies/BaseTrophyConfig.h"

class StatisticObjective;

/// A trophy of one tier that asks for one action on one subject: an investment, a worker or a resource. It has no
/// rewards of its own; the prestige manager pays for it.
class BaseQuestTrophyConfig : public BaseTrophyConfig {
public:
    /// Without a `name`, one is made of the quest's fields.
    std::string GetName() const override;
    std::string GetTrophyType() const override { return TrophyType::QUEST; }
    bool IsAutoClaim() const override { return false; }
    bool IsSecret() const override { return false; }
    const Prerequisites& GetPrerequisites() const override;
    bool CheckSanity() const override;

    int GetMaxTier() const override { return 1; }
    /// Its target is fixed when it is first asked for, and is not saved.
    std::shared_ptr<IObjective> GetObjective(int tier, const BaseTrophyModel* model) const override;
    Rewards GetRewards(int) const override { return {}; }
    Sprite GetIconSprite(int tier, const BaseTrophyModel* model) const override;

    std::shared_ptr<BaseTrophyModel> BuildTrophyModel() override;
    void OnTrophyModelDelete(const BaseTrophyModel& model) override;
    void OnTrophyModelRename(const BaseTrophyModel& model, const std::string& oldName) override;

    bool IsValidOnLevel(int level) const {
        return useForHigherLevels ? level >= prestigeLevel : level == prestigeLevel;
    }
    /// Two quests of one category are not on display together.
    virtual std::string GetCategory() const;
    /// The subject that was drawn for the model, or else the configured one.
    virtual std::string GetSubject(const BaseTrophyModel* model) const = 0;
    std::string LocalizeInstructions(const BaseTrophyModel* model) const;
    /// For analytics: the parts of the name that are numbers, and the other parts.
    void GetIdAndDescription(std::string& context, std::string& summary) const;

    int prestigeLevel = 0;
    /// 0 marks the fixed quests, which are offered in their `sortOrder`.
    int difficulty = 0;
    bool useForHigherLevels = false;
    /// Archived when claimed, so that it can be offered again.
    bool recurring = false;
    /// Paid in place of the level's milestone reward.
    std::shared_ptr<IReward> prestigeMilestoneRewardOverride;
    std::shared_ptr<BaseQuestAction> action;
    /// The target is `value` plus `growthRate` for each quest that was claimed on the level before.
    double value = UNDEFINED_DOUBLE;
    double growthRate = 0;

protected:
    /// "Investment", "Worker" or "Resource".
    virtual std::string GetKind() const = 0;
    virtual const std::string& GetConfiguredSubject() const = 0;
    virtual std::shared_ptr<BaseTrophyModel> BuildModelWithSubject() const = 0;
    virtual std::string LocalizeSubject(const std::string& subject) const;
    virtual Sprite LoadSubjectIcon(const std::string& subject) const;
    virtual std::string GetInstructionsSuffix(const std::string& subject) const;

    StringMap<std::string> GetLocalizationReplacements(const BaseTrophyModel* model) const override;

private:
    std::shared_ptr<StatisticObjective> GetStatisticObjective(const BaseTrophyModel* model) const;
    std::string GetActionName() const { return action ? action->GetActionName() : std::string(); }

    mutable Prerequisites m_prereqs;
    mutable StringMap<std::shared_ptr<StatisticObjective>> m_objectivesBySubject;
};

class InvestmentQuestTrophyConfig : public BaseQuestTrophyConfig {
public:
    std::string GetSubject(const BaseTrophyModel* model) const override;

    /// A name, "Random" or "Any".
    std::string investment;

private:
    std::string GetKind() const override { return "Investment"; }
    const std::string& GetConfiguredSubject() const override { return investment; }
    std::shared_ptr<BaseTrophyModel> BuildModelWithSubject() const override;
};

class WorkerQuestTrophyConfig : public BaseQuestTrophyConfig {
public:
    std::string GetSubject(const BaseTrophyModel* model) const override;

    /// A name, "Random" or "Any".
    std::string worker;

private:
    std::string GetKind() const override { return "Worker"; }
    const std::string& GetConfiguredSubject() const override { return worker; }
    std::shared_ptr<BaseTrophyModel> BuildModelWithSubject() const override;
};

class ResourceQuestTrophyConfig : public BaseQuestTrophyConfig {
public:
    std::string GetCategory() const override { return BaseQuestTrophyConfig::GetCategory() + "_" + resource; }
    std::string GetSubject(const BaseTrophyModel* model) const override;

    std::string resource;

private:
    std::string GetKind() const override { return "Resource"; }
    const std::string& GetConfiguredSubject() const override { return resource; }
    std::shared_ptr<BaseTrophyModel> BuildModelWithSubject() const override;
    std::string LocalizeSubject(const std::string& subject) const override;
    Sprite LoadSubjectIcon(const std::string& subject) const override;
    std::string GetInstructionsSuffix(const std::string&) const override { return "_" + resource; }
};
