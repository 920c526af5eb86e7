#include "ui/core/GameBackgroundPanel.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(GameBackgroundPanel, Component, backgroundImage, titleArt);

void GameBackgroundPanel::OnCreate() {
    for (Node* part : {backgroundImage.get(), titleArt.get()})
        if (part)
            part->SetActive(true);
}
