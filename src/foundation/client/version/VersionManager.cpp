/*
 * Passes on the client version text from Resource, so callers need not know Resource.
 */
#include "foundation/client/version/VersionManager.h"

#include "foundation/client/resource/Resource.h"

namespace client::version {

const std::string& VersionManager::getVersion() {
    return resource::Resource::Version;
}

} // namespace client::version
