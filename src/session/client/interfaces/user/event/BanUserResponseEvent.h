#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/user/model/BanUserResponseModel.h"

#include <memory>

namespace client::interfaces::user::event {

// The server's verdict on a ban; no model when the answer could not be read.
class BanUserResponseEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* BAN_USER_RESPONSE_EVENT = "BanUserResponseEvent";

    BanUserResponseEvent() : BaseEvent(BAN_USER_RESPONSE_EVENT) {}

    std::shared_ptr<model::BanUserResponseModel> Model;

    std::string className() const override { return "BanUserResponseEvent"; }
};

} // namespace client::interfaces::user::event
