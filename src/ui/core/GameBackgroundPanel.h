#pragma once

#include "engine/scene/Node.h"

/// What the first scene shows until the loading panel exists.
class GameBackgroundPanel : public Component {
public:
    void Deactivate() { node().SetActive(false); }

    Ref<Node> backgroundImage;
    Ref<Node> titleArt;

private:
    void OnCreate() override;
};
