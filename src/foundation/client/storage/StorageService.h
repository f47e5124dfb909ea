#pragma once

#include "foundation/client/interfaces/storage/IStorageServices.h"
#include "foundation/client/service/BaseService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::store {
class LocalStore;
}

namespace client::storage {

// Keeps the player's named settings in one local store per correlation text. Every operation
// opens its store, works on it, writes it at once and answers through the event services
// before it returns; a store that cannot be opened or written is answered with its error.
class StorageService : public service::BaseService, public interfaces::storage::IStorageServices {
public:
    explicit StorageService(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    void createItemsAsync(const std::string& correlation,
                          const std::vector<interfaces::storage::StorageItemPtr>& items) override;
    void readItemsMultiAsync(const std::string& correlation, const std::vector<std::string>& names) override;
    void readItemsAsync(const std::string& correlation, const std::string& name) override;
    void updateItemsAsync(const std::string& correlation,
                          const std::vector<interfaces::storage::StorageItemPtr>& items) override;
    // A store without items is left unwritten, and the answer says that nothing was deleted.
    void deleteItemsAsync(const std::string& correlation, const std::string& name) override;
    void deleteItemsMultiAsync(const std::string& correlation,
                               const std::vector<std::string>& names) override;

    std::string className() const override { return "StorageService"; }

private:
    using Items = std::vector<interfaces::storage::StorageItemPtr>;

    void read(const std::string& correlation, const std::vector<std::string>& names, bool firstOnly);
    void deleteItems(const std::string& correlation, const std::vector<std::string>& names);
    // The error when the list cannot be written.
    static std::optional<std::string> write(platform::store::LocalStore& store, const Items& items);
    void answerUpdate(const std::optional<std::string>& error, bool nothingDeleted = false);
};

} // namespace client::storage
