#include "foundation/client/settings/SharedObjectManager.h"

#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "platform/store/EncryptedLocalStore.h"
#include "platform/store/LocalStore.h"
#include "platform/store/StoreError.h"

#include <memory>

namespace client::settings {

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.SharedObjectManager");
    return instance;
}

// The store behind one name, opened afresh per call so that every read sees what is on disk.
std::unique_ptr<platform::store::KeyValueStore> openStore(const std::string& name) {
    std::unique_ptr<platform::store::KeyValueStore> store;
    if (name == util::Constants::SHARED_OBJECT_NAME) {
        store = std::make_unique<platform::store::EncryptedLocalStore>(name);
    } else {
        store = std::make_unique<platform::store::LocalStore>(name);
    }
    if (store->loadProblem()) {
        logger()->warning(*store->loadProblem());
    }
    return store;
}

} // namespace

std::optional<std::string> SharedObjectManager::GetData(const std::string& objectName,
                                                        const std::string& key) {
    try {
        return openStore(objectName)->get(key);
    } catch (const platform::store::StoreError& error) {
        logger()->warning("Cannot read '" + key + "' of the local store '" + objectName +
                          "': " + error.what());
        return std::nullopt;
    }
}

void SharedObjectManager::SetData(const std::string& objectName, const std::string& key,
                                  const std::string& value) {
    try {
        openStore(objectName)->set(key, value);
    } catch (const platform::store::StoreError& error) {
        logger()->severe("Cannot write '" + key + "' to the local store '" + objectName +
                         "': " + error.what());
    }
}

void SharedObjectManager::ClearData(const std::string& objectName) {
    try {
        openStore(objectName)->clear();
    } catch (const platform::store::StoreError& error) {
        logger()->severe("Cannot clear the local store '" + objectName + "': " + error.what());
    }
}

} // namespace client::settings
