#pragma once

#include "engine/core/Collections.h"
#include "progression/trophies/ITrophyConfig.h"

/// What tiered trophies and quests share: a name, and texts that come from the objective.
class BaseTrophyConfig : public ITrophyConfig {
public:
    std::string GetName() const override { return name; }
    int GetSortOrder() const final { return sortOrder; }

    /// "TrophyName_" + name + "_" + tier when there is such a text, else the title of the objective.
    std::string LocalizeName(int tier, const BaseTrophyModel* model) const override;
    std::string LocalizeDescription(int tier, const BaseTrophyModel* model) const override;
    std::string GetToasterTitle(int, const BaseTrophyModel*) const override { return {}; }
    std::string GetToasterDescription(int, const BaseTrophyModel*) const override { return {}; }
    Sprite GetIconSprite(int tier, const BaseTrophyModel* model) const override;

    std::shared_ptr<BaseTrophyModel> BuildTrophyModel() override;
    void OnTrophyModelDelete(const BaseTrophyModel&) override {}
    void OnTrophyModelRename(const BaseTrophyModel&, const std::string&) override {}

    std::string name;
    int sortOrder = 0;

protected:
    virtual StringMap<std::string> GetLocalizationReplacements(const BaseTrophyModel*) const { return {}; }
};
