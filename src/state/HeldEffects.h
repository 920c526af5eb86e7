#pragma once

#include "engine/core/Collections.h"

class IEffect;
class IEffectApplicator;

/// The boosts that one kind of possession keeps in force, by the possession's name.
class HeldEffects {
public:
    using Applicators = std::vector<std::shared_ptr<IEffectApplicator>>;

    /// The prefix and a name make the source of that name's effects.
    explicit HeldEffects(std::string sourcePrefix) : m_sourcePrefix(std::move(sourcePrefix)) {}

    /// False, with nothing applied, while the name holds boosts already.
    bool Apply(const std::string& name, const std::vector<std::shared_ptr<IEffect>>& effects, int applicationCount);
    void Remove(const std::string& name);
    void RemoveAll();
    Applicators Get(const std::string& name) const { return ValueOr(m_applicatorsByName, name); }

private:
    std::string m_sourcePrefix;
    StringMap<Applicators> m_applicatorsByName;
};
