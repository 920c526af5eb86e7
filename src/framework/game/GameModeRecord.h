#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Collections.h"
#include "framework/GameMode.h"

/// `EventFirst` in `UserEvent` mode, `KeyOnly` in `Default` mode; `None` stands for the current mode.
KeyVariant KeyVariantFor(GameMode gameMode);
/// `Event` in `UserEvent` mode, `Main` in `Default` mode; `None` stands for the current mode.
ResourceKeys ResourceKeysFor(GameMode gameMode);

/// Which game is played, and with what: the mode, and inside a live event which event, with which template and which
/// save. The game manager sets the mode and the live-event manager fills the rest from its own operations, which stay
/// the ones to call for all else about the events. The layers below the live events read it here.
struct GameModeRecord {
    /// The game's one record. Outside a game it holds the main game's mode and no event.
    static GameModeRecord& current();

    GameMode gameMode = GameMode::Default;

    // The activated event. All empty outside one.

    bool hasActivatedEvent = false;
    /// Also the key of the event's save.
    std::string activatedScheduleName;
    std::string activatedTemplateName;
    /// Speaks the event's introduction in place of the narrators of its steps; may be empty.
    std::string activatedNarratorName;
    /// The file that the activated template names for each domain of the configuration ("traits", "loot" ...).
    StringMap<std::string> activatedConfigFileNames;

    // What follows the clock and the player's progress is answered when it is asked for. The live-event manager sets
    // these while it exists; unset, they answer as a game without events would.

    // The events' saves are answered beside the record, with the saves (`EventSaves`).
    std::function<std::string()> eligibleScheduleName;
    std::function<std::string()> eligibleTemplateName;
    /// The template that restyles keys: the activated event's, else the eligible, the upcoming or the last expired.
    std::function<std::string()> keyTemplateName;
    /// While the results of an event that is over are shown, its template restyles the keys in place of
    /// `keyTemplateName`: they speak of its tokens, whichever event comes next. Empty otherwise.
    std::string resultsTemplateName;

    /// Stored saves of events long over. Each load of the event saves fills it, and the next save takes it.
    std::vector<std::string> eventNamesToPrune;

    std::string GetEligibleScheduleName() const;
    std::string GetEligibleTemplateName() const;
    /// "key_Template" in event mode with an activated template.
    std::string TryAppendActiveEventTemplateName(const std::string& key) const;
    /// "key_Template" with the template of `keyTemplateName`, the key alone when there is none.
    std::string TryAppendEligibleEventTemplateName(const std::string& key) const;

    /// Forgets the activated event.
    void ClearActivatedEvent();
    /// Forgets everything of the events; what a live-event manager does as it comes and goes.
    void ClearEvents();
};

/// While it lives, the current mode is `gameMode`, so that what is done inside it reads and writes that mode's save,
/// whichever mode the player is in. `None` keeps the current mode. Scopes nest.
class GameModeScope {
public:
    explicit GameModeScope(GameMode gameMode);
    ~GameModeScope();
    GameModeScope(const GameModeScope&) = delete;
    GameModeScope& operator=(const GameModeScope&) = delete;

private:
    GameMode m_previous;
};
