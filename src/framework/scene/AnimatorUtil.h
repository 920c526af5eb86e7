/*
 * Asks the animator whether it has a parameter with both this name and this type.
 */
#pragma once

#include "engine/motion/Animator.h"

namespace AnimatorUtil {

inline bool HasParameterOfType(const Animator& animator, std::string_view name, AnimatorParameterType type) {
    return animator.HasParameter(name, type);
}

} // namespace AnimatorUtil
