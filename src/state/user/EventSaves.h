#pragma once

#include <functional>
#include <memory>

class UserModel;

/// The live events' saves, as the layers below the events ask for them: the save half of the mode record
/// (`GameModeRecord`), kept with the saves. The live-event manager sets these while it exists, as it fills the record;
/// unset, they answer nothing, as a game without events would.
struct EventSaves {
    /// The game's one record of them.
    static EventSaves& current();

    /// The activated event's save, made when first asked for.
    std::function<std::shared_ptr<UserModel>()> activatedEventUserModel;
    /// What the event mode stands for while no event is activated: the eligible event's save, else the last expired.
    std::function<std::shared_ptr<UserModel>()> inactiveEventUserModel;

    std::shared_ptr<UserModel> GetActivatedEventUserModel() const;
    std::shared_ptr<UserModel> GetInactiveEventUserModel() const;
};
