#include "state/HeldEffects.h"

bool HeldEffects::Apply(const std::string& name, const std::vector<std::shared_ptr<IEffect>>& effects,
                        int applicationCount) {
    if (m_applicatorsByName.contains(name))
        return false;
    Applicators applicators; // TODO(state): ApplyEffects
    m_applicatorsByName[name] = std::move(applicators);
    return true;
}

void HeldEffects::Remove(const std::string& name) {
    const Applicators applicators = Get(name);
    m_applicatorsByName.erase(name);
    // TODO(state): RemoveEffects
}

void HeldEffects::RemoveAll() {
    while (!m_applicatorsByName.empty())
        Remove(std::string(m_applicatorsByName.front().first));
}
