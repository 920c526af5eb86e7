/*
 * Keeps, for each name, the applicators that EffectManager returned, so that a removal hands back
 * those same ones; a new count takes Remove, then Apply.
 */
#include "state/HeldEffects.h"

#include "production/boosts/EffectManager.h"

bool HeldEffects::Apply(const std::string& name, const std::vector<std::shared_ptr<IEffect>>& effects,
                        int applicationCount) {
    if (m_applicatorsByName.contains(name))
        return false;
    Applicators applicators = EffectManager::instance().ApplyEffects(effects, m_sourcePrefix + name, applicationCount);
    m_applicatorsByName[name] = std::move(applicators);
    return true;
}

void HeldEffects::Remove(const std::string& name) {
    const Applicators applicators = Get(name);
    m_applicatorsByName.erase(name);
    if (!applicators.empty())
        EffectManager::instance().RemoveEffects(applicators);
}

void HeldEffects::RemoveAll() {
    // Each Remove erases its entry, which ends the loop; the name is copied because the key dies
    // with that entry.
    while (!m_applicatorsByName.empty())
        Remove(std::string(m_applicatorsByName.front().first));
}
