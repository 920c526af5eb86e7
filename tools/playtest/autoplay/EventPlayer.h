#pragma once

#include <string>

#include "engine/core/Tracked.h"
#include "playtest/Playtest.h"

/// Takes a player who is past the first-time tutorials through the live event that runs on the clock: up to the
/// level that unlocks the events, into the event by its own buttons, through it to its end with the board, the
/// workshop, the pass's perks and a golem, back to the main game and through the dialogs of its results.
class EventPlayer : public Tracked {
public:
    /// What it did, since it started.
    struct Done {
        std::string schedule;
        int buildingsBought = 0;
        int crafts = 0;
        int perksActivated = 0;
        int golemsStarted = 0;
        bool passGranted = false;
        int absences = 0;
        /// Through the results' dialogs.
        bool paid = false;
    };

    explicit EventPlayer(Playtest& game) : m_game(game) {}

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

    const Done& done() const { return m_done; }

private:
    Playtest& m_game;
    Done m_done;
};
