#pragma once

#include "rewards/UnlockReward.h"

/// Unlocks the pass of the live event: sets the event save's flag `name`, which the pass's conditions test, and turns
/// the pass on. Granted outside an event, it goes to the running or eligible event, or waits for the next one entered;
/// never to an event that is over. Once whatever the count, with no message. Shown by the text "EventPassName_<name>"
/// and the sprite "EventPassIcon_<name>_<festival>", or "EventPassIcon_<name>" for a festival without its own.
class EventPassReward : public UnlockReward {
public:
    EventPassReward() : UnlockReward({"EventPassName_", "EventPassIcon_", "pass"}) {}

    Sprite GetIcon() const override;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};
