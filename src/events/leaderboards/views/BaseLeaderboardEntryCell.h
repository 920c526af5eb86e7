#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "ui/cells/BaseCellLayout.h"

class LeaderboardEntryModel;

/// One row of a leaderboard list: a player's entry, or a spacer between the top rows and the rows around the player.
struct LeaderboardEntryCellOptions : ICellData {
    /// Null for a spacer row.
    std::shared_ptr<const LeaderboardEntryModel> leaderboardEntry;
    /// The entry's backend id for a normal row, empty for a spacer.
    std::string playFabIdOverride;

    std::string GetId() const override { return playFabIdOverride; }
};

/// Shows one entry: its position, its plaque and the player's name, set off on the player's own row. Names come from
/// other players and are shown as they are, never read as markup.
class BaseLeaderboardEntryCell : public BaseCell<LeaderboardEntryCellOptions> {
public:
    using Options = LeaderboardEntryCellOptions;

    static constexpr std::string_view DEFAULT_DISPLAY_NAME_LOC_KEY = "DisplayName_CurrentPlayer";
    /// The key of the mark in the place of a player who has none yet: a dash where it reads as none, a word where the
    /// language's dash reads as a number.
    static constexpr std::string_view NO_PLACE_LOC_KEY = "LeaderboardEntry_NoPlace";

    void Populate(std::shared_ptr<Options> options) override;
    bool isCurrentUser() const { return m_isCurrentUser; }

    /// The colour of the name on the player's own row.
    Color highlightColor = Color::White();
    Ref<Image> namePlateImage;
    /// The row backgrounds for positions 1, 2, 3 ...; every other position takes the default.
    std::vector<Sprite> positionBackgroundSprites;
    Sprite defaultPositionBackgroundSprite;
    Ref<Image> plaqueBackgroundImage;
    /// Shown with `positionSprites` for the top positions, hidden for the others.
    Ref<Image> plaqueIconImage;
    std::vector<Sprite> positionSprites;
    Ref<Label> positionText;
    Ref<Label> nameText;
    Ref<Button> plaqueButton;
    Ref<Button> namePlateButton;

protected:
    bool m_isCurrentUser = false;
};

/// A row that stands for a player, rather than for the gap before the rows around the player.
bool IsLeaderboardPlayerRow(const LeaderboardEntryCellOptions& row);

/// A list of leaderboard rows, which draws a spacer row from a template of its own. A concrete layout describes
/// itself as `DESCRIBE(MyLayout, AnyCellLayout, spacerCellPrefab)`.
template <class Cell>
class BaseLeaderboardEntryCellLayout : public BaseCellLayout<Cell, LeaderboardEntryCellOptions> {
public:
    Template GetCellPrefab(const LeaderboardEntryCellOptions& row) const override {
        return IsLeaderboardPlayerRow(row) ? this->cellPrefab : spacerCellPrefab;
    }

    Template spacerCellPrefab;
};

/// The layout of the plain rows.
class LeaderboardEntryCellLayout : public BaseLeaderboardEntryCellLayout<BaseLeaderboardEntryCell> {};
