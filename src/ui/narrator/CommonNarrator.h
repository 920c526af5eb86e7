/*
 * Builds one shared record for each listed pairing of narrator and mood. The inline variables are
 * single objects across the whole program, and their const covers the pointer, not the record: a
 * field changed through one of them changes for everyone who uses it. Code that needs a variation
 * should make its own record.
 */
#pragma once

#include "ui/narrator/NarratorPanel.h"

/// The narrators' usual appearances. Every caller shares these records.
namespace CommonNarrator {

// Makes a new record on each call, with no lookup of an existing one. The id is the end of a
// figure's template name, so "fennick" stands for "Narrator_fennick".
inline std::shared_ptr<NarratorPanel::Options> Appearance(const char* id, const char* mood) {
    return std::make_shared<NarratorPanel::Options>(id, mood);
}

// Changing this moves the four DEFAULT records to another narrator and leaves the ROWAN ones
// alone.
inline constexpr const char* DEFAULT_NAME = "rowan";

inline const auto DEFAULT_ANGRY = Appearance(DEFAULT_NAME, NarratorStateName::ANGRY);
inline const auto DEFAULT_HAPPY = Appearance(DEFAULT_NAME, NarratorStateName::HAPPY);
inline const auto DEFAULT_NEUTRAL = Appearance(DEFAULT_NAME, NarratorStateName::NEUTRAL);
inline const auto DEFAULT_SAD = Appearance(DEFAULT_NAME, NarratorStateName::SAD);

// These are separate objects from the DEFAULT records even though they are built from equal
// values, so comparing pointers tells them apart.
inline const auto ROWAN_ANGRY = Appearance("rowan", NarratorStateName::ANGRY);
inline const auto ROWAN_HAPPY = Appearance("rowan", NarratorStateName::HAPPY);
inline const auto ROWAN_NEUTRAL = Appearance("rowan", NarratorStateName::NEUTRAL);
inline const auto ROWAN_SAD = Appearance("rowan", NarratorStateName::SAD);

inline const auto ALDOUS_ANGRY = Appearance("aldous", NarratorStateName::ANGRY);
inline const auto ALDOUS_HAPPY = Appearance("aldous", NarratorStateName::HAPPY);
inline const auto ALDOUS_NEUTRAL = Appearance("aldous", NarratorStateName::NEUTRAL);
inline const auto ALDOUS_SAD = Appearance("aldous", NarratorStateName::SAD);

inline const auto MARTA_ANGRY = Appearance("marta", NarratorStateName::ANGRY);
inline const auto MARTA_HAPPY = Appearance("marta", NarratorStateName::HAPPY);
inline const auto MARTA_NEUTRAL = Appearance("marta", NarratorStateName::NEUTRAL);
inline const auto MARTA_SAD = Appearance("marta", NarratorStateName::SAD);

// An id of its own, and so a different figure from plain "rowan".
inline const auto ASCENSION_ROWAN_ANGRY = Appearance("ascension_rowan", NarratorStateName::ANGRY);
inline const auto ASCENSION_ROWAN_HAPPY = Appearance("ascension_rowan", NarratorStateName::HAPPY);
inline const auto ASCENSION_ROWAN_NEUTRAL = Appearance("ascension_rowan", NarratorStateName::NEUTRAL);
inline const auto ASCENSION_ROWAN_SAD = Appearance("ascension_rowan", NarratorStateName::SAD);

inline const auto FENNICK_ANGRY = Appearance("fennick", NarratorStateName::ANGRY);
inline const auto FENNICK_HAPPY = Appearance("fennick", NarratorStateName::HAPPY);
inline const auto FENNICK_NEUTRAL = Appearance("fennick", NarratorStateName::NEUTRAL);
inline const auto FENNICK_SAD = Appearance("fennick", NarratorStateName::SAD);

// From here on there is a neutral record only; another mood needs a further call to Appearance.
inline const auto PIP_NEUTRAL = Appearance("pip", NarratorStateName::NEUTRAL);
inline const auto ORLA_NEUTRAL = Appearance("orla", NarratorStateName::NEUTRAL);
inline const auto SAFFRON_NEUTRAL = Appearance("saffron", NarratorStateName::NEUTRAL);
inline const auto GARRICK_NEUTRAL = Appearance("garrick", NarratorStateName::NEUTRAL);
inline const auto ASCENSION_ALDOUS_NEUTRAL = Appearance("ascension_aldous", NarratorStateName::NEUTRAL);

} // namespace CommonNarrator
