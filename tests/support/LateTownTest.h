#pragma once

#include "support/GameTest.h"

/// The late save's town, on its last level and long past the first-time tutorials, with the live events as shipped,
/// started inside the shipped calendar's third event, a day and a half after its start, which that town is far enough
/// on to enter.
class LateTownTest : public GameTest {
protected:
    static constexpr double INSIDE_AN_EVENT = 1'800'360'000;

    LateTownTest() {
        options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
        options.now = INSIDE_AN_EVENT;
        OfferTheEventsAsShipped();
    }
};
