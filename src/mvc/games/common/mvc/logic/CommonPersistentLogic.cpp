/*
 * Keeps one sound setting in a named store and passes it back to the game through actions. Get and
 * set requests start asynchronous storage calls and return at once. What was read arrives later as
 * a separate action carrying the completed event, and is turned into a single flag for the update
 * action. No state is kept between the request and the answer.
 */
#include "mvc/games/common/mvc/logic/CommonPersistentLogic.h"

#include "foundation/client/interfaces/storage/IStorageServices.h"
#include "foundation/client/interfaces/storage/event/ReadStorageItemsCompletedEvent.h"
#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/TruthValue.h"
#include "mvc/games/common/mvc/view/ElementText.h"

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;
using client::interfaces::storage::StorageItem;

CommonPersistentLogic::CommonPersistentLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory),
      _logger(logging::Logger::getLogger("net.lumora.online.games.common.mvc.logic.CommonPersistentLogic")) {}

void CommonPersistentLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                         const online::mvc::client::interfaces::actions::InjectedData*) {
    _logger->fine("handleAction invoked. actionId = " + actionId + ", model = " + view::elementText(model));
    auto storage = Service<client::interfaces::storage::IStorageServices>();
    if (actionId == CommonActionsCreator::PERSISTENT_DATA_GET_ACTION) {
        auto store = std::dynamic_pointer_cast<platform::Text>(model);
        // A missing service or a model of the wrong type drops the request without an answer, so
        // the caller must not count on an update following each get.
        if (storage && store) {
            storage->readItemsMultiAsync(store->value(), {AMBIENCE_SOUND_ITEM});
        }
    } else if (actionId == CommonActionsCreator::PERSISTENT_DATA_SET_ACTION) {
        auto request = std::dynamic_pointer_cast<PersistentSoundModel>(model);
        if (storage && request) {
            // The correlation names the store to write to, and the flag is stored under the same
            // item name that the get request reads.
            storage->updateItemsAsync(
                request->correlation,
                {std::make_shared<StorageItem>(AMBIENCE_SOUND_ITEM,
                                               std::make_shared<platform::Flag>(request->mute))});
        }
    } else if (actionId == CommonActionsCreator::PERSISTENT_DATA_RETRIEVED_ACTION) {
        readStoredConfigurationCompleted(model);
    }
}

// The last item read counts. The event's own list is left whole: the storage service's other
// listeners hear the same answer after this logic.
void CommonPersistentLogic::readStoredConfigurationCompleted(const platform::ObjectPtr& model) {
    auto answer =
        std::dynamic_pointer_cast<client::interfaces::storage::event::ReadStorageItemsCompletedEvent>(model);
    // With a model of another type no update is raised; the default further down applies only to a
    // real answer that holds no usable item.
    if (!answer) {
        return;
    }
    std::string names;
    // Collected for the log only: an item "ambienceSound" followed by a null one gives
    // "ambienceSound,null".
    for (const auto& item : answer->items()) {
        names += (names.empty() ? "" : ",") + (item ? item->Name : std::string("null"));
    }
    _logger->fine("readItems = " + names);
    // back() on an empty list is undefined, hence the check. A null last item counts as nothing
    // stored, even when an earlier item is valid.
    client::interfaces::storage::StorageItemPtr item =
        answer->items().empty() ? nullptr : answer->items().back();
    if (!item) {
        item = std::make_shared<StorageItem>(AMBIENCE_SOUND_ITEM, std::make_shared<platform::Flag>(false));
        _logger->fine("readStoredConfigurationCompleted invoked. tmpItem.Value = false");
    }
    if (auto* factory = getLogicFactory()) {
        factory->invokeAction(CommonActionsCreator::PERSISTENT_DATA_UPDATE_ACTION,
                              std::make_shared<platform::Flag>(truthValue(item->Value)));
    }
}

} // namespace games::common::mvc::logic
