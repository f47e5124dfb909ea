#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/lobby/model/ContentLaunchConfigurationModel.h"

#include <memory>

namespace client::lobby {

// The launch configuration of a launched content.
class LaunchGameCompletedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* LAUNCH_GAME_COMPLETED = "launchGameCompleted";

    explicit LaunchGameCompletedEvent(interfaces::lobby::model::ContentLaunchConfigurationModelPtr conf)
        : BaseEvent(LAUNCH_GAME_COMPLETED), _contentLaunchConf(std::move(conf)) {}

    const interfaces::lobby::model::ContentLaunchConfigurationModelPtr& contentLaunchConf() const {
        return _contentLaunchConf;
    }
    platform::ObjectPtr correlation;

    std::string className() const override { return "LaunchGameCompletedEvent"; }

private:
    interfaces::lobby::model::ContentLaunchConfigurationModelPtr _contentLaunchConf;
};

} // namespace client::lobby
