#pragma once

#include "framework/editor/AffectAllPrefabsUtil.h"

/// Lines an instance of each board template up with a working board. The instance stays under this node.
class UpdateGameboardsFromTargetBehaviour : public AffectAllPrefabsBehaviour {
public:
    void AffectPrefab(const Template& prefab) override;
    std::string GetDescription() const override;

    Ref<Node> workingGameboard;

private:
    void AlignChildren(Node& board) const;
    void CopyOfferAnchors(Node& board) const;
};
