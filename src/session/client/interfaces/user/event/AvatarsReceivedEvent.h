#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/user/model/AvatarsModel.h"

#include <memory>

namespace client::interfaces::user::event {

// The avatar catalogue; no model when the answer could not be read.
class AvatarsReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* AVATARS_RECEIVED_EVENT = "AvatarsReceivedEvent";

    explicit AvatarsReceivedEvent(std::shared_ptr<model::AvatarsModel> avatarsModel)
        : BaseEvent(AVATARS_RECEIVED_EVENT), _avatarsModel(std::move(avatarsModel)) {}

    const std::shared_ptr<model::AvatarsModel>& avatarsModel() const { return _avatarsModel; }
    platform::ObjectPtr correlation;

    std::string className() const override { return "AvatarsReceivedEvent"; }

private:
    std::shared_ptr<model::AvatarsModel> _avatarsModel;
};

} // namespace client::interfaces::user::event
