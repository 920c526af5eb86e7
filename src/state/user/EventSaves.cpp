/*
 * Asks the callbacks for the event saves and answers null while one is unset, so callers check
 * only the result.
 */
#include "state/user/EventSaves.h"

EventSaves& EventSaves::current() {
    static EventSaves saves;
    return saves;
}

std::shared_ptr<UserModel> EventSaves::GetActivatedEventUserModel() const {
    return activatedEventUserModel ? activatedEventUserModel() : nullptr;
}

std::shared_ptr<UserModel> EventSaves::GetInactiveEventUserModel() const {
    return inactiveEventUserModel ? inactiveEventUserModel() : nullptr;
}
