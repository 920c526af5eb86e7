#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/ICellData.h"
#include "progression/objectives/IObjective.h"
#include "progression/trophies/TrophyType.h"
#include "rewards/IReward.h"
#include "state/prerequisites/IPrerequisite.h"

class BaseTrophyModel;

/// A named goal with one or more tiers, which count from 1. Where a saved model is asked for it may be null; quests
/// find their drawn subject in it.
class ITrophyConfig : public Object, public ICellData {
public:
    std::string GetId() const final { return GetName(); }

    virtual std::string GetName() const = 0;
    /// A `TrophyType`.
    virtual std::string GetTrophyType() const = 0;
    virtual bool IsAutoClaim() const = 0;
    /// Its icon and description stay hidden until all its tiers are achieved.
    virtual bool IsSecret() const = 0;
    /// While these fail the trophy is neither counted nor achieved.
    virtual const Prerequisites& GetPrerequisites() const = 0;
    /// 0 leaves the order to the manager.
    virtual int GetSortOrder() const = 0;
    /// Whether the record is usable; logs what is wrong.
    virtual bool CheckSanity() const = 0;

    virtual int GetMaxTier() const = 0;
    virtual std::shared_ptr<IObjective> GetObjective(int tier, const BaseTrophyModel* model) const = 0;
    virtual Rewards GetRewards(int tier) const = 0;

    virtual std::string LocalizeName(int tier, const BaseTrophyModel* model) const = 0;
    virtual std::string LocalizeDescription(int tier, const BaseTrophyModel* model) const = 0;
    /// Empty for a trophy that shows no toaster when a tier is achieved.
    virtual std::string GetToasterTitle(int tier, const BaseTrophyModel* model) const = 0;
    virtual std::string GetToasterDescription(int tier, const BaseTrophyModel* model) const = 0;
    virtual Sprite GetIconSprite(int tier, const BaseTrophyModel* model) const = 0;

    virtual std::shared_ptr<BaseTrophyModel> BuildTrophyModel() = 0;
    /// Before the model is removed or archived.
    virtual void OnTrophyModelDelete(const BaseTrophyModel& model) = 0;
    /// After the model of another name was moved to this trophy.
    virtual void OnTrophyModelRename(const BaseTrophyModel& model, const std::string& oldName) = 0;
};

using TrophyConfigs = std::vector<std::shared_ptr<ITrophyConfig>>;
