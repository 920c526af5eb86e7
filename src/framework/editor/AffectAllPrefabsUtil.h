#pragma once

#include "engine/scene/Template.h"
#include "framework/BaseBehaviour.h"

/// What a designer's batch tool does to each view template.
class AffectAllPrefabsBehaviour : public BaseBehaviour {
public:
    virtual void AffectPrefab(const Template& prefab) { m_parentPrefab = prefab; }
    /// Only an editor could write a changed instance back.
    virtual void SavePrefabChanges(const Template& prefab, Node& prefabInstance) {}
    virtual std::string GetDescription() const;
    void ResetApplicationCount() { applicationCount = 0; }

    /// For derived actions to raise.
    int applicationCount = 0;

protected:
    Template m_parentPrefab;
};

/// Applies one action to every view template in a list.
class AffectAllPrefabsUtil : public Component {
public:
    void AffectAllPrefabs();
    void AffectPrefab(const Template& prefab);

    std::vector<Template> prefabs;
    Ref<AffectAllPrefabsBehaviour> affectBehaviour;
};
