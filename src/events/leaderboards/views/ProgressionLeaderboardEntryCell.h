#pragma once

#include "events/leaderboards/views/BaseLeaderboardEntryCell.h"

/// A row of the progression leaderboard: the player's "LeaderboardToken" beside the name, and on a guest's own row
/// the invitation to sign in, so that the place is kept.
class ProgressionLeaderboardEntryCell : public BaseLeaderboardEntryCell {
public:
    static constexpr std::string_view leaderboardPellSignTutorialName = "TutorialName_PellSignLeaderboardTutorial";
    static constexpr std::string_view leaderboardPellSignTutorialNameEvent =
        "TutorialName_PellSignLeaderboardTutorial_Event";

    void Populate(std::shared_ptr<Options> options) override;
    void OnPellSignInfoButtonClicked();

    Ref<Image> scoreIcon;
    Ref<Label> scoreText;
    Ref<Button> pellSignInfoButton;
};

class ProgressionLeaderboardEntryCellLayout : public BaseLeaderboardEntryCellLayout<ProgressionLeaderboardEntryCell> {
public:
    ProgressionLeaderboardEntryCell* AddCell(std::shared_ptr<LeaderboardEntryCellOptions> cellData) override;

    /// Stands for the token's icon in every row, when set.
    Sprite iconOverride;
    bool disableLeaderboardTokenIcon = false;
};
