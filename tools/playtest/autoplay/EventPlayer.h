#pragma once

#include <string>

#include "engine/core/Tracked.h"
#include "playtest/Playtest.h"

class Autoplayer;
class CraftingDialog;
class Finger;

/// Takes a player who is past the first-time tutorials through the live event that runs on the clock: up to the
/// level that unlocks the events, into the event by its own buttons, through it to its end with the board, the
/// workshop and its gacha box, the pass bought in the event's shop, its perks and a golem, back to the main game and
/// through the dialogs of its results. Or a visit at a time, between visits to the main game.
class EventPlayer : public Tracked {
public:
    /// What it did, since it started.
    struct Done {
        std::string schedule;
        int buildingsBought = 0;
        int crafts = 0;
        int pulls = 0;
        int perksActivated = 0;
        int golemsStarted = 0;
        bool passBought = false;
        int visits = 0;
        int absences = 0;
        /// Through the results' dialogs.
        bool paid = false;
    };

    explicit EventPlayer(Playtest& game);

    /// An event runs that the player may enter now.
    static bool CanEnter();

    /// Up to the moment the event can be entered. Throws when no event runs or comes within a year.
    void ReachTheEvent();
    /// Enters by taps: the new event's dialog or the navigation bar's button.
    void Enter();
    /// Plays inside the event until it has ended and the game has gone back to the main game.
    void PlayToTheEnd();
    /// Until the results have been shown and dismissed.
    void CollectTheResults();
    /// All of it.
    void Play();
    /// From the main game's board: enters, plays until the player would leave, and goes back to the main game by the
    /// event's own button. The event may end meanwhile, and take the player back itself.
    void Visit();
    /// By the milestones' button, back to the main game; or nothing, where the game is there already.
    void Leave(Finger& finger);

    const Done& done() const { return m_done; }

private:
    /// One turn on the event's board, with the errands of the workshop, the pass and a golem every so many turns.
    void TakeTurn(Autoplayer& player, Finger& finger);
    /// Crafts what can be crafted, a recipe a turn, turning to its page; in the event's own workshop then pulls the
    /// box on its page; then closes the workshop.
    void UseWorkshop(CraftingDialog& workshop, Finger& finger);
    /// By the milestones' way to the pass and the event's shop, when the player can pay. Leaving the shop brings the
    /// milestones back, which the player then closes.
    void BuyThePass(Autoplayer& player, Finger& finger);
    /// Taps the automation slot of a building that works by hand, whose info offers the pass's golem.
    bool OpenABuildingForAGolem(Finger& finger);

    Playtest& m_game;
    Done m_done;
    /// The building whose info was opened for a golem.
    std::string m_golemFor;
    int m_golemLooks = 0;
    int m_golemOpenings = 0;
    int m_workshopTurns = 0;
    /// On the event's bare board; the first errands are run at once.
    int m_turnsSinceErrands = 1'000'000;
};
