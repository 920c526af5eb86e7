#pragma once

#include "engine/core/Collections.h"
#include "framework/managers/BaseManager.h"
#include "state/IEffectApplicator.h"

/// Makes effects live. A restart does not clear it: each owner keeps its applicators and removes them itself.
class EffectManager : public BaseManager<EffectManager> {
public:
    /// Null for a null effect. Without `overwriteExistingEffect` a second effect under one id is applied with a
    /// warning, and removing either takes the modifiers of both off a trait that they share.
    std::shared_ptr<IEffectApplicator> ApplyEffect(const std::shared_ptr<IEffect>& effect, const std::string& id,
                                                   int applicationCount = 1, bool overwriteExistingEffect = false);
    /// Applies each under the id made of the source, "-" and its class name.
    EffectApplicatorList ApplyEffects(const EffectList& effects, const std::string& source, int applicationCount = 1,
                                      bool overwriteExistingEffect = false);

    void RemoveEffect(std::shared_ptr<IEffectApplicator> applicator);
    void RemoveEffects(EffectApplicatorList applicators);
    void Clear();

    /// Replaces the applicator by a new one of the same effect, id and count.
    void RefreshEffect(std::shared_ptr<IEffectApplicator> applicator);
    void RefreshAdditiveEffect(const IAdditiveEffect& effect);

    /// In the order of application.
    const EffectApplicatorList& effectApplicators() const { return m_effectApplicators; }
    std::shared_ptr<IEffectApplicator> GetEffectApplicatorById(const std::string& id) const;
    /// By the exact class of their effect.
    EffectApplicatorList GetEffectApplicatorsByType(const std::type_info& effectClass) const;
    bool HasAppliedEffect(const std::type_info& effectClass) const;

private:
    void RefreshDependents(const IEffect& effect);

    EffectApplicatorList m_effectApplicators;
    StringMap<std::shared_ptr<IEffectApplicator>> m_effectApplicatorsById;
};
