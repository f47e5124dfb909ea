#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "session/client/interfaces/lobby/model/ContentLaunchConfigurationModel.h"

#include <memory>

namespace content::init {

// The game session is open: the game can be created on its service factory.
class LoadContentEvent : public client::event::BaseEvent {
public:
    static constexpr const char* LOAD_CONTENT = "loadContent";

    LoadContentEvent() : BaseEvent(LOAD_CONTENT) {}

    std::shared_ptr<client::interfaces::service::IServiceFactory> serviceFactory;
    client::interfaces::lobby::model::ContentLaunchConfigurationModelPtr contentLaunchConf;

    std::string className() const override { return "LoadContentEvent"; }
};

} // namespace content::init
