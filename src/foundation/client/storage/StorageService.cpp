/*
 * Carries out create, read, update and delete requests on named items and reports their outcome as
 * events. A change travels one path: open the store, decode its single text field into a list,
 * alter that list in memory, clear the store and write the whole list back. Storage exceptions are
 * caught in the operation and become the error text of its event. Update and both deletes answer
 * with the same event type, while create and read have their own.
 */
#include "foundation/client/storage/StorageService.h"

#include "foundation/client/interfaces/storage/event/CreateItemsCompletedEvent.h"
#include "foundation/client/interfaces/storage/event/ReadStorageItemsCompletedEvent.h"
#include "foundation/client/interfaces/storage/event/UpdateItemsCompletedEvent.h"
#include "foundation/client/storage/StorageItemEncoding.h"
#include "foundation/logging/Logger.h"
#include "platform/store/LocalStore.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace client::storage {

using interfaces::storage::StorageItem;
using namespace interfaces::storage::event;

namespace {

// The whole item list is one text under this key. With another key, lists saved earlier would read
// as empty.
const std::string STORAGE_FIELD = "storage";

logging::Logger& logger() {
    // Looked up on first use and kept for the rest of the run.
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.storage.StorageService");
    return *instance;
}

// The prefix keeps a caller's correlation text from naming one of the app's other stores.
std::unique_ptr<platform::store::LocalStore> open(const std::string& correlation) {
    auto store = std::make_unique<platform::store::LocalStore>("storage-" + correlation);
    // A load problem becomes an exception, so the calling operation's catch turns it into an error
    // answer before any item is read or changed.
    if (store->loadProblem()) {
        throw std::runtime_error(*store->loadProblem());
    }
    return store;
}

// A store without the field counts as an empty list, whereas a field that is present but malformed
// throws from decode.
std::vector<interfaces::storage::StorageItemPtr> itemsOf(const platform::store::LocalStore& store) {
    const auto text = store.get(STORAGE_FIELD);
    return text ? StorageItemEncoding::decode(*text) : std::vector<interfaces::storage::StorageItemPtr>{};
}

// Names must match exactly, case included; an empty names list matches no item.
bool named(const StorageItem& item, const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), item.Name) != names.end();
}

} // namespace

StorageService::StorageService(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory) {}

void StorageService::createItemsAsync(const std::string& correlation, const Items& items) {
    std::optional<std::string> error;
    try {
        auto store = open(correlation);
        // Create replaces rather than merges: items stored before under this correlation are
        // dropped, even when the new list is empty.
        store->clear();
        error = write(*store, items);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error) {
        logger().warning("correlation storage object cannot be written: " + *error);
    }
    // Dispatching after the try block keeps an exception thrown by a listener from being taken for
    // a storage error.
    dispatchEvent(std::make_shared<CreateItemsCompletedEvent>(error));
}

void StorageService::readItemsMultiAsync(const std::string& correlation,
                                         const std::vector<std::string>& names) {
    read(correlation, names, false);
}

void StorageService::readItemsAsync(const std::string& correlation, const std::string& name) {
    // Stops at the first stored match, while the multi form collects every one.
    read(correlation, {name}, true);
}

void StorageService::updateItemsAsync(const std::string& correlation, const Items& items) {
    std::optional<std::string> error;
    try {
        auto store = open(correlation);
        // The list has to be decoded before the clear, which removes the text it comes from; if
        // decoding throws, the clear is not reached.
        auto stored = itemsOf(*store);
        store->clear();
        for (const auto& given : items) {
            bool found = false;
            // The loop has no break, so when several stored items share the name, all of them take
            // the new value.
            for (auto& item : stored) {
                if (item->Name == given->Name) {
                    item->Value = given->Value;
                    found = true;
                }
            }
            if (!found) {
                // A fresh item is added instead of the caller's own, because a later entry with
                // the same name assigns to it. Given A=1 and then A=2 on an empty store, the first
                // appends A, the second changes it to 2, and the caller's first item still holds
                // 1.
                stored.push_back(std::make_shared<StorageItem>(given->Name, given->Value));
            }
        }
        error = write(*store, stored);
    } catch (const std::exception& e) {
        error = e.what();
    }
    answerUpdate(error);
}

void StorageService::deleteItemsAsync(const std::string& correlation, const std::string& name) {
    deleteItems(correlation, {name});
}

void StorageService::deleteItemsMultiAsync(const std::string& correlation,
                                           const std::vector<std::string>& names) {
    deleteItems(correlation, names);
}

void StorageService::read(const std::string& correlation, const std::vector<std::string>& names,
                          bool firstOnly) {
    Items found;
    try {
        const auto store = open(correlation);
        // Results follow the stored order, not the order of the names. A name without a match adds
        // nothing and is no error, so the answer may be an empty list.
        for (const auto& item : itemsOf(*store)) {
            if (named(*item, names)) {
                found.push_back(std::make_shared<StorageItem>(item->Name, item->Value));
                if (firstOnly) {
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        logger().warning("correlation storage object not found");
        dispatchEvent(std::make_shared<ReadStorageItemsCompletedEvent>(Items{}, e.what()));
        // Without this return a second event, with an empty list and no error, would follow the
        // failure.
        return;
    }
    dispatchEvent(std::make_shared<ReadStorageItemsCompletedEvent>(found));
}

void StorageService::deleteItems(const std::string& correlation, const std::vector<std::string>& names) {
    std::optional<std::string> error;
    bool nothingDeleted = false;
    try {
        auto store = open(correlation);
        const auto stored = itemsOf(*store);
        if (stored.empty()) {
            // Nothing is written, but the caller waiting for the answer still gets it.
            logger().warning("do nothing. There is nothing to delete.");
            // Answers here and returns, since falling through would clear and rewrite the store
            // and answer again.
            answerUpdate(std::nullopt, true);
            return;
        }
        Items kept;
        std::copy_if(stored.begin(), stored.end(), std::back_inserter(kept),
                     [&](const auto& item) { return !named(*item, names); });
        store->clear();
        error = write(*store, kept);
        // Equal sizes mean that no name matched: three stored and three kept gives true, three
        // stored and two kept gives false. The list has been rewritten in both cases.
        nothingDeleted = kept.size() == stored.size();
    } catch (const std::exception& e) {
        error = e.what();
    }
    answerUpdate(error, nothingDeleted);
}

// Reports failure by return value instead of throwing. A value that encode refuses and a failing
// set both end up as error text, and encode runs first, so set is not called without a finished
// text.
std::optional<std::string> StorageService::write(platform::store::LocalStore& store, const Items& items) {
    try {
        store.set(STORAGE_FIELD, StorageItemEncoding::encode(items));
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

// Shared end of update and delete. Update leaves nothingDeleted at its default of false.
void StorageService::answerUpdate(const std::optional<std::string>& error, bool nothingDeleted) {
    if (error) {
        logger().warning("correlation storage object cannot be written: " + *error);
    }
    dispatchEvent(std::make_shared<UpdateItemsCompletedEvent>(error, nothingDeleted));
}

} // namespace client::storage
