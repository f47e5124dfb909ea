#pragma once

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "platform/events/EventDispatcher.h"
#include "session/client/interfaces/general/model/RestoreRequestResponseModel.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace client::event {
class EventServices;
}

namespace client::general {

// Feeds the stored answers of an unfinished game through the transport's incoming dispatch, a
// few per frame, each with the request record it answers. It keeps its own copy of the
// exchanges, so ending restore mode meanwhile cannot pull them away.
class RestoreReplay {
public:
    static constexpr int RESTORE_PER_FRAME = 5;

    RestoreReplay(std::vector<interfaces::general::model::RestoreRequestResponseModelPtr> exchanges,
                  interfaces::transport::ITransportServicesPtr transport,
                  std::shared_ptr<event::EventServices> eventServices, std::function<void()> onDone);

    // Counts the exchanges into the event services and replays on every frame of the stage.
    void start(platform::events::EventDispatcher& stage);
    // The typed record of a stored request; none when the schema cannot map it, logged at WARNING.
    static platform::ObjectPtr requestRecord(const std::string& request);

private:
    void onFrame();
    void replay(const interfaces::general::model::RestoreRequestResponseModel& exchange);

    std::vector<interfaces::general::model::RestoreRequestResponseModelPtr> _exchanges;
    // Both belong to the factory, which outlives the replay.
    std::weak_ptr<interfaces::transport::ITransportServices> _transport;
    std::weak_ptr<event::EventServices> _eventServices;
    std::function<void()> _onDone;
    std::size_t _replayed = 0;
    platform::events::Subscriptions _frames;
};

} // namespace client::general
