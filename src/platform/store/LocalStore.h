#pragma once

#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreCodec.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::store {

// A small named key-value store that survives restarts: one plain file in the data directory,
// read when the store is opened and rewritten whole, atomically, on every change.
class LocalStore : public KeyValueStore {
public:
    // Reads the store's file. A file that cannot be used is set aside and the store starts
    // empty; loadProblem() then says why.
    explicit LocalStore(const std::string& name);

    std::optional<std::string> get(const std::string& key) const override;
    void set(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    void clear() override;
    const std::optional<std::string>& loadProblem() const override { return _loadProblem; }

private:
    void save();

    std::filesystem::path _path;
    StoreCodec::Entries _entries;
    std::optional<std::string> _loadProblem;
};

} // namespace platform::store
