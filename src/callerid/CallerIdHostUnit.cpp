/*
 * Holds one host pointer without owning it; installing returns the previous one, which the caller
 * can put back.
 */
#include "CallerIdHostUnit.h"

namespace {
ICallerIdHost* Installed = nullptr;
}  // namespace

ICallerIdHost* CallerIdHost() { return Installed; }

ICallerIdHost* SetCallerIdHost(ICallerIdHost* Host) {
    ICallerIdHost* previous = Installed;
    Installed = Host;
    return previous;
}
