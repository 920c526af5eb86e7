/*
 * Keeps the table of managers by class name, which static initializers fill through `Add` and
 * `Find` searches.
 */
#include "framework/managers/ManagerRegistry.h"

namespace {

// A local static is built on first use, so registrations can run in whatever order the source
// files are initialized. The keys are views, so the names must outlive the table.
std::map<std::string_view, ManagerRegistry::Entry>& Entries() {
    static std::map<std::string_view, ManagerRegistry::Entry> entries;
    return entries;
}

} // namespace

const ManagerRegistry::Entry* ManagerRegistry::Find(std::string_view className) {
    return Lookup(Entries(), className);
}

ManagerRegistry::Entry& ManagerRegistry::Add(std::string_view className) {
    return Entries()[className];
}
