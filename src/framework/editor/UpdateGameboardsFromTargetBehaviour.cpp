/*
 * Instantiates a board template under this node and fits the instance to the working board.
 * Children that share a name with a child of the working board take its position first; then the
 * offer anchors are replaced with clones of the working board's own. The working board is only
 * read.
 */
#include "framework/editor/UpdateGameboardsFromTargetBehaviour.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(UpdateGameboardsFromTargetBehaviour, AffectAllPrefabsBehaviour, workingGameboard);

void UpdateGameboardsFromTargetBehaviour::AffectPrefab(const Template& prefab) {
    if (!prefab || !workingGameboard)
        return;
    AffectAllPrefabsBehaviour::AffectPrefab(prefab);
    Log::Error("Adjusting {}", prefab.name()); // as an error, so that it stands out among the batch's other lines
    if (Node* board = prefab.Instantiate(&node())) {
        AlignChildren(*board);
        CopyOfferAnchors(*board);
    }
}

void UpdateGameboardsFromTargetBehaviour::AlignChildren(Node& board) const {
    float lastRise = 0;
    for (const Node* model : workingGameboard->children())
        if (Node* child = board.FindChild(model->name())) {
            // Must be read before the child moves; afterwards the difference would be 0. Each
            // match overwrites it, so the last one decides for the children handled below.
            lastRise = child->localPosition().y - model->localPosition().y;
            child->SetLocalPosition(model->localPosition());
        }
    for (Node* child : board.children())
        if (!workingGameboard->FindChild(child->name()))
            child->SetLocalPosition(child->localPosition() + Vec2{0, lastRise});
}

// An anchor on the instance is removed under either spelling, even when the working board has none
// to put in its place.
void UpdateGameboardsFromTargetBehaviour::CopyOfferAnchors(Node& board) const {
    for (const std::string name : {"AdHocSceneryContainer", "AdHocTradeLocator1", "AdHocAdLocator1"}) {
        for (const std::string& oldName : {name, name + "(Clone)"})
            if (Node* old = board.FindChild(oldName))
                old->Destroy();
        if (const Node* model = workingGameboard->FindChild(name)) {
            Node& copy = CloneNode(*model, &board);
            copy.SetLocalPosition({});
            copy.SetScale(1);
        }
    }
}

std::string UpdateGameboardsFromTargetBehaviour::GetDescription() const {
    return "This behaviour will affect a prefab by iterating through all children and ensuring their local positions "
           "are the same as the target's gameboard.";
}
