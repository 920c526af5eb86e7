#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

/// What the first scene shows until the loading panel exists.
class GameBackgroundPanel : public Component {
public:
    void Deactivate() { node().SetActive(false); }

    Ref<Node> backgroundImage;
    Ref<Node> titleArt;
    /// The picture on the web, whose screen is landscape, as wide as it; the tall one stays where this is empty.
    Sprite landscapeSprite;

private:
    void OnCreate() override;
};
