/*
 * Holds the entries in memory, loaded once by the constructor, and answers get() from there; each
 * change sends the whole map through StoreCodec to AtomicFile.
 */
#include "platform/store/LocalStore.h"

#include "platform/store/AtomicFile.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/StoreError.h"

namespace platform::store {

// The path is found outside the try block, so a missing data directory setting throws from the
// constructor instead of becoming a load problem.
LocalStore::LocalStore(const std::string& name) : _path(DataDirectory::fileFor(name, ".store")) {
    try {
        if (auto text = AtomicFile::read(_path)) {
            _entries = StoreCodec::decode(*text);
        }
    } catch (const StoreError& error) {
        _loadProblem = "Local store '" + name + "' was unreadable and has been set aside: " + error.what();
        AtomicFile::setAside(_path);
    }
}

std::optional<std::string> LocalStore::get(const std::string& key) const {
    auto found = _entries.find(key);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
}

void LocalStore::set(const std::string& key, const std::string& value) {
    _entries[key] = value;
    save();
}

void LocalStore::remove(const std::string& key) {
    // An absent key costs no write.
    if (_entries.erase(key) > 0) {
        save();
    }
}

void LocalStore::clear() {
    _entries.clear();
    save();
}

void LocalStore::save() {
    AtomicFile::write(_path, StoreCodec::encode(_entries));
}

} // namespace platform::store
