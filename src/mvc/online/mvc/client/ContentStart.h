#pragma once

#include "mvc/online/mvc/client/FrameworkFactories.h"

#include <cstdint>
#include <memory>

namespace client::interfaces::framework {
class FrameworkConfigurationModel;
}
namespace client::interfaces::gui {
class IGuiServices;
}
namespace client::interfaces::lobby::model {
class ContentInfoModel;
}

namespace online::mvc::client {

namespace interfaces::content {
class IContent;
}

// The host's part of a game start, once the game's root clip has made its content: the GUI
// services go into the game's factory, the content gets its launch information and the factory,
// and a framework content gets the three framework factories; then the host keeps the size and
// the framework configuration the content reports.
struct ContentStart {
    FrameworkFactories factories;
    std::int32_t contentWidth = 0;
    std::int32_t contentHeight = 0;
    std::shared_ptr<::client::interfaces::framework::FrameworkConfigurationModel> frameworkConfiguration;

    static ContentStart
    run(const std::shared_ptr<interfaces::content::IContent>& content,
        const std::shared_ptr<::client::interfaces::service::IServiceFactory>& serviceFactory,
        const std::shared_ptr<::client::interfaces::gui::IGuiServices>& guiServices,
        const std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel>& contentInfo,
        const std::shared_ptr<platform::display::DisplayObjectContainer>& rootClip);
};

} // namespace online::mvc::client
