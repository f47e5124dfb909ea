/*
 * Carries the answer to sendInitAsync to listeners as an event of type "initDataReceived", with
 * the model attached by shared pointer.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/InitDataModel.h"

#include <memory>

namespace client::interfaces::general::event {

// The server answered Init.
class InitDataReceivedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* INIT_DATA_RECEIVED = "initDataReceived";

    explicit InitDataReceivedEvent(std::shared_ptr<model::InitDataModel> initDataModel)
        : BaseEvent(INIT_DATA_RECEIVED), _initDataModel(std::move(initDataModel)) {}

    // Gives back the pointer passed to the constructor without a null check, so a null model would
    // reach the listener as it is.
    const std::shared_ptr<model::InitDataModel>& initDataModel() const { return _initDataModel; }

    std::string className() const override { return "InitDataReceivedEvent"; }

private:
    std::shared_ptr<model::InitDataModel> _initDataModel;
};

} // namespace client::interfaces::general::event
