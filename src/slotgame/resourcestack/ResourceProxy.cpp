/*
 * Takes a dying node off its stack and gives plain nodes hooks that do nothing.
 */
#include "slotgame/resourcestack/ResourceProxy.h"

#include "slotgame/resourcestack/ResourceStack.h"

namespace resourcestack {

ResourceProxy::~ResourceProxy() {
    // The derived part is already gone here, so a setTarget(nullptr) that follows from this call
    // reaches the empty version below.
    ResourceStack::deactivate(*this);
}

void ResourceProxy::setTarget(IResource*) {}

void ResourceProxy::writeState() {}

} // namespace resourcestack
