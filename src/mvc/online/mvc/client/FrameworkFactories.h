#pragma once

#include <memory>

namespace client::interfaces::service {
class IServiceFactory;
}

namespace platform::display {
class DisplayObjectContainer;
}

namespace online::mvc::client {

namespace actions {
class ActionsFactory;
}
namespace logic {
class LogicFactoryC;
}
namespace views {
class ViewsFactory;
}

// The three framework factories of one game start, joined to each other as the host hands them
// to the content.
struct FrameworkFactories {
    std::shared_ptr<actions::ActionsFactory> actionsFactory;
    std::shared_ptr<logic::LogicFactoryC> logicFactory;
    std::shared_ptr<views::ViewsFactory> viewsFactory;

    // Puts the process-wide class slots back to their start values, then makes the action
    // registry, the service bridge on the game's service factory and the views factory on the
    // game's root clip, in this order, and links the first to the two others.
    static FrameworkFactories
    create(const std::shared_ptr<::client::interfaces::service::IServiceFactory>& serviceFactory,
           const std::shared_ptr<platform::display::DisplayObjectContainer>& mainClip);
};

} // namespace online::mvc::client
