#pragma once

#include <optional>
#include <string>

namespace platform::store {

// A named store of text or byte values under text keys that survives restarts.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<std::string> get(const std::string& key) const = 0;
    // Each change is on disk when it returns; throws StoreError when it cannot be written.
    virtual void set(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
    virtual void clear() = 0;
    // Why the store's file could not be used when it was opened, if it could not.
    virtual const std::optional<std::string>& loadProblem() const = 0;
};

} // namespace platform::store
