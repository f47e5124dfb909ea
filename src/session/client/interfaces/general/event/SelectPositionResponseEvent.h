#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/SelectPositionResponseModel.h"

#include <memory>

namespace client::interfaces::general::event {

// The server's answer to the choice of table positions; its Timestamp stays 0.
class SelectPositionResponseEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* SELECT_POSITION_RESPONSE_RECEIVED = "SelectPositionResponse";

    explicit SelectPositionResponseEvent(std::shared_ptr<model::SelectPositionResponseModel> SelectPosModel)
        : BaseEvent(SELECT_POSITION_RESPONSE_RECEIVED), _SelectPosModel(std::move(SelectPosModel)) {}

    // None when the command could not be read.
    const std::shared_ptr<model::SelectPositionResponseModel>& SelectPosModel() const {
        return _SelectPosModel;
    }

    std::string className() const override { return "SelectPositionResponseEvent"; }

private:
    std::shared_ptr<model::SelectPositionResponseModel> _SelectPosModel;
};

} // namespace client::interfaces::general::event
