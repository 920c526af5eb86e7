#pragma once

#include "state/IEffect.h"

namespace EffectUtil {

/// For display only: copies of the multiplying and adding effects, one for each trait, with their numbers summed.
/// The first effect on a trait decides the kind; effects of any other kind are dropped.
EffectList CombineEffects(const EffectList& effects);

} // namespace EffectUtil
