/*
 * Reports the use of a dead Ref by throwing std::logic_error with the pointer type's readable
 * name.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Text.h"

void ThrowNullRef(const std::type_info& pointerType) {
    throw std::logic_error("used a null or destroyed " + ReadableName(pointerType));
}
