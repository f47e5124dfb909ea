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
// Where the data directory cannot be made or written, or the key file cannot be read, the store
// is not supported: it holds nothing, every change throws StoreError, and no value is ever
// written anywhere else in its place.
class EncryptedLocalStore : public KeyValueStore {
public:
    static constexpr const char* DEFAULT_NAME = "EncryptedLocalStore";

    // Opens the store; a file that does not decrypt is set aside, the store starts empty and
    // loadProblem() says why. An unsupported store says why there too.
    explicit EncryptedLocalStore(const std::string& name = DEFAULT_NAME);

    bool isSupported() const { return !_unsupported; }

    std::optional<std::string> get(const std::string& key) const override;
    void set(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    void clear() override;
    const std::optional<std::string>& loadProblem() const override { return _loadProblem; }

private:
    void save();
    void requireSupport() const;

    std::string _name;
    std::filesystem::path _path;
    std::string _key;
    std::optional<std::string> _unsupported;
    StoreCodec::Entries _entries;
    std::optional<std::string> _loadProblem;
};

} // namespace platform::store
