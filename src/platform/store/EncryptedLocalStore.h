#pragma once

#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreCodec.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::store {

// Named byte values kept encrypted with AES-256-GCM in one file of the data directory. The key
// is made on first use and kept in its own file that only the user can read; the store's name
// is bound into each file, so a file copied under another store's name does not open.
class EncryptedLocalStore : public KeyValueStore {
public:
    static constexpr const char* DEFAULT_NAME = "EncryptedLocalStore";

    // Opens the store; a file that does not decrypt is set aside, the store starts empty and
    // loadProblem() says why.
    explicit EncryptedLocalStore(const std::string& name = DEFAULT_NAME);

    std::optional<std::string> get(const std::string& key) const override;
    void set(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    void clear() override;
    const std::optional<std::string>& loadProblem() const override { return _loadProblem; }

private:
    void save();

    std::string _name;
    std::filesystem::path _path;
    StoreCodec::Entries _entries;
    std::optional<std::string> _loadProblem;
};

} // namespace platform::store
