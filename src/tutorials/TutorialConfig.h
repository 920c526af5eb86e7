#pragma once

#include "engine/core/Geometry.h"
#include "framework/GameMode.h"
#include "state/prerequisites/IPrerequisite.h"
#include "ui/narrator/NarratorPanel.h"

/// The most messages that one tutorial step may queue, far beyond any tutorial.
inline constexpr int MAX_NARRATOR_STEPS = 100;

class TutorialConfig : public Object {
public:
    /// Keys its flag and its messages.
    std::string name;
    /// A class under `BaseTutorial`.
    std::string typeName;
    /// Where it may run; `None` is anywhere.
    GameMode gameMode = GameMode::Default;
    /// Whose save holds its flag.
    GameMode saveGameMode = GameMode::Default;
    /// The manager adds the game mode, and that the tutorial is not finished.
    Prerequisites prereqs;

    /// The class of a dialog that must be on top before the narrator speaks.
    std::string displayedDialogName;
    /// The narrator leaves the dialog beneath in sight.
    bool stackDialog = false;
    float delay = 0;
    /// At most `MAX_NARRATOR_STEPS`.
    int narratorSteps = 0;
    /// By message; the last entry also serves all later ones.
    std::vector<std::shared_ptr<NarratorPanel::Options>> narratorOptions;

    bool navPointerDisabled = false;
    std::string buttonPointerPrefabName = "TutorialPointerBottomRight";
    Vec2 buttonPointerOffset;
    Vec2 buttonPointerScale{1, 1};
};

using TutorialConfigs = std::vector<std::shared_ptr<TutorialConfig>>;

struct TutorialsConfig {
    TutorialConfigs tutorials;
    /// While these fail, no tutorial starts and every one counts as finished.
    Prerequisites prereqs;
    /// The analytics steps of the first-time tutorials, which are numbered by their place here.
    std::vector<std::string> ftueTrackingSteps;
    std::string finalTrackingStep;
};
