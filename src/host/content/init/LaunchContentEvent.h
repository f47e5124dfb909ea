/*
 * Carries the ids of the content to launch, together with the service factory and content id of
 * the game that is being left.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace content::init {

// A running game's request to launch another content in its place.
class LaunchContentEvent : public client::event::BaseEvent {
public:
    static constexpr const char* LAUNCH_CONTENT = "launchContent";
    // NaN compares unequal even to itself, so a test such as ContentId == UNSET is always false;
    // use std::isnan. The group and egm ids below use -1 as their default instead.
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    explicit LaunchContentEvent(const std::string& type = LAUNCH_CONTENT, bool bubbles = false,
                                bool cancelable = false)
        : BaseEvent(type, bubbles, cancelable) {}

    double ContentId = UNSET;
    double ConfiguredContentId = UNSET;
    double ContentGroupId = -1;
    double EgmId = -1;
    std::shared_ptr<client::interfaces::service::IServiceFactory> OldServicesFactory;
    double OldContentId = UNSET;
    std::optional<std::string> ContentTitle;
    bool OnlyForFake = false;

    // Copies field by field, so a field added to the class must be added here too, or the copy
    // silently keeps its default. The factory is shared between both events, not duplicated.
    std::shared_ptr<LaunchContentEvent> clone() const {
        auto copy = std::make_shared<LaunchContentEvent>(LAUNCH_CONTENT, bubbles(), cancelable());
        copy->ContentId = ContentId;
        copy->ConfiguredContentId = ConfiguredContentId;
        copy->ContentGroupId = ContentGroupId;
        copy->EgmId = EgmId;
        copy->OldServicesFactory = OldServicesFactory;
        copy->OldContentId = OldContentId;
        copy->ContentTitle = ContentTitle;
        copy->OnlyForFake = OnlyForFake;
        return copy;
    }

    std::string className() const override { return "LaunchContentEvent"; }
};

} // namespace content::init
