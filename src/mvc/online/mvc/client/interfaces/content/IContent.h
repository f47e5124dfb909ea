/*
 * Declares the pure interface through which a host starts and stops a game, asks its size, passes
 * it content information and tells it of a disconnect. The service, lobby and framework types are
 * only declared by name, so code that uses their members includes their headers itself.
 */
#pragma once

#include <cstdint>
#include <memory>

namespace client::interfaces::framework {
class FrameworkConfigurationModel;
}
namespace client::interfaces::lobby::model {
class ContentInfoModel;
}
namespace client::interfaces::service {
class IServiceFactory;
}

namespace online::mvc::client::interfaces::content {

// All that the host knows of a game: it hands the content its service factory and asks its size.
class IContent {
public:
    virtual ~IContent() = default;
    // The leading :: is required: inside online::mvc::client a plain client:: would find that
    // nested namespace, not the global one.
    virtual void
    startContent(const std::shared_ptr<::client::interfaces::service::IServiceFactory>& serviceFactory) = 0;
    virtual void stopContent() = 0;
    virtual std::int32_t getContentWidth() const = 0;
    virtual std::int32_t getContentHeight() const = 0;
    virtual std::shared_ptr<::client::interfaces::service::IServiceFactory> getServiceFactory() const = 0;
    virtual void
    setContentInfo(const std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel>& info) = 0;
    virtual std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel> ContentInfo() const = 0;
    virtual void notifyContentAboutDisconnect() = 0;
    virtual std::shared_ptr<::client::interfaces::framework::FrameworkConfigurationModel>
    getFrameworkConfiguration() const = 0;
};

} // namespace online::mvc::client::interfaces::content
