/*
 * One file-wide slot holds the waiver; registering overwrites it and lookups read it.
 */
#include "shop/config/CrateWaiver.h"

#include "engine/core/Ref.h"

namespace {

Ref<CrateWaiver> s_registered;

} // namespace

CrateWaiver* CrateWaiver::Registered() {
    return s_registered.get();
}

void CrateWaiver::Register(CrateWaiver& waiver) {
    s_registered = &waiver;
}
