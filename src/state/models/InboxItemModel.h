#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/BaseModel.h"
#include "framework/ICellData.h"

class IReward;

/// One grant waiting in an inbox until the player claims it.
class InboxItemModel : public BaseModel, public ICellData {
public:
    /// May be null.
    std::shared_ptr<IReward> reward;
    std::vector<std::string> tags;
    /// A text, or a key under "InboxItemName_".
    std::string customName;
    /// A text, or a key under "InboxItemDescription_".
    std::string customDescription;
    /// The view template of the chest shown when the grant is revealed.
    std::string prefab;
    /// Server time in unix seconds.
    int awardTimestamp = 0;
    /// 0 while unclaimed; only the operators' items keep a claimed stamp.
    int claimTimestamp = 0;

    /// False for an empty tag.
    bool HasTag(std::string_view tag) const;
    /// The tags joined with ", "; empty without tags.
    std::string SummarizeTags() const;
    bool IsClaimed() const { return claimTimestamp > 0; }
    std::string LocalizeName() const;
    std::string LocalizeDescription() const;
    /// The template named by `prefab`, else the reward's own.
    Template GetPrefab() const;
    /// Items are found by identity, so they have no id.
    std::string GetId() const override { return {}; }
};
