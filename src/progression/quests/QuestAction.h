#pragma once

#include <string>

#include "engine/reflect/Object.h"

/// What a quest asks the player to do with its subject. A file names one by "$type" alone.
class BaseQuestAction : public Object {
public:
    const std::string& GetActionName() const { return m_actionName; }
    /// The statistic that counts the action; empty for an empty subject.
    std::string GetStatisticName(const std::string& subject) const;
    /// "Prestige" when what was done on the level before the quest appeared counts too, else "Context".
    const std::string& GetStatisticType() const { return m_statisticType; }
    /// The key of the instruction line.
    std::string GetLocalizationKey() const { return "QuestAction_" + className() + "_" + m_actionName; }

protected:
    BaseQuestAction(std::string actionName, std::string statisticType, std::string prefix, std::string suffix = {});

private:
    std::string m_actionName;
    std::string m_statisticType;
    std::string m_prefix;
    std::string m_suffix;
};
