/*
 * Keeps a reference to the lender registered last, and hands it out only while it says that it
 * lends.
 */
#include "production/investments/AutomationSource.h"

#include "engine/core/Ref.h"

namespace {

Ref<AutomationSource> s_registered;

} // namespace

AutomationSource* AutomationSource::Lending() {
    AutomationSource* source = s_registered.get();
    return source && source->IsLending() ? source : nullptr;
}

void AutomationSource::Register(AutomationSource& source) {
    s_registered = &source;
}
