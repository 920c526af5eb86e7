/*
 * Lists the fields of the audio config structs for reflection.
 */
#include "content/audio/AudioConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AudioClipConfig, void, name, clip, volume, pitchOffset, pitchRange, minimumDelay);
DESCRIBE(AudioConfig, void, clips);
