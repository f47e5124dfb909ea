/*
 * Replays stored answers in slices, so that a long game does not block a single frame. start()
 * announces the number of exchanges and subscribes to the stage; each onFrame() then sends up to
 * RESTORE_PER_FRAME answers, and the one that finds none left unsubscribes and calls onDone.
 * _replayed is the index of the next exchange and carries the position from frame to frame.
 */
#include "session/client/general/RestoreReplay.h"

#include "comm/client/interfaces/serialization/IXMLSerializationController.h"
#include "comm/client/protocol/RestoreReplayScope.h"
#include "foundation/client/event/EventServices.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "platform/display/DisplayEvents.h"
#include "platform/xml/XmlParser.h"

namespace client::general {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.GeneralServices");
    return *instance;
}

} // namespace

RestoreReplay::RestoreReplay(
    std::vector<interfaces::general::model::RestoreRequestResponseModelPtr> exchanges,
    interfaces::transport::ITransportServicesPtr transport,
    std::shared_ptr<event::EventServices> eventServices, std::function<void()> onDone)
    : _exchanges(std::move(exchanges)), _transport(transport), _eventServices(eventServices),
      _onDone(std::move(onDone)) {}

void RestoreReplay::start(platform::events::EventDispatcher& stage) {
    if (const auto eventServices = _eventServices.lock()) {
        // The full count goes out before the first frame, as onFrame() takes one off per exchange.
        eventServices->RestoreCount(static_cast<std::int32_t>(_exchanges.size()));
    }
    _replayed = 0;
    // The handler captures a bare this, so the object must stay in place while subscribed.
    _frames.add(stage, platform::display::DisplayEvents::ENTER_FRAME,
                [this](const platform::events::EventPtr&) { onFrame(); });
}

void RestoreReplay::onFrame() {
    for (int step = 0; step < RESTORE_PER_FRAME; ++step) {
        // Tested before each step: 12 exchanges take 5, 5 and 2, and the third frame also calls
        // onDone; 10 need a third frame just to finish, and an empty list finishes on the first.
        if (_replayed == _exchanges.size()) {
            _frames.clear();
            _onDone();
            return;
        }
        replay(*_exchanges[_replayed]);
        if (const auto eventServices = _eventServices.lock()) {
            eventServices->decreaseRestoreMessagesCount();
        }
        ++_replayed;
    }
}

platform::ObjectPtr RestoreReplay::requestRecord(const std::string& request) {
    const auto& settings = settings::VariableHolder::getInstance();
    const auto controller = settings.SerializationController();
    const auto shema = settings.CommunicationShema();
    if (!controller || !shema) {
        return nullptr;
    }
    try {
        return controller->deserializeObject(shema, platform::xml::XmlParser::parse(request));
    } catch (const std::exception& error) {
        logger().warning(std::string("A stored request has no typed record: ") + error.what());
        return nullptr;
    }
}

void RestoreReplay::replay(const interfaces::general::model::RestoreRequestResponseModel& exchange) {
    const auto transport = _transport.lock();
    if (!transport) {
        logger().severe("No transport to replay a stored answer through");
        return;
    }
    // Named, so that it lasts to the end of the method and covers both the building of the record
    // and the send. A null record does not stop the answer from being sent.
    const protocol::RestoreReplayScope replaying;
    transport->sendRestoreMessage(exchange.Response, requestRecord(exchange.Request));
}

} // namespace client::general
