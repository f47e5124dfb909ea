/*
 * Implements the content interface with plain storage: the service factory and the content info
 * are handed in and come back unchanged, while the stop and disconnect calls do nothing. Both
 * pointers are null until they are set.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/content/IContent.h"
#include "platform/display/MovieClip.h"

namespace content::init {

// The placeholder content, current while a game starts: it holds what it is given and nothing
// starts or stops it.
class StartupTextKinolet : public platform::display::MovieClip,
                           public online::mvc::client::interfaces::content::IContent {
public:
    // Reported as the content's size whatever the clip holds. The width equals TOOLBAR_WIDTH in
    // ToolbarHost.cpp.
    static constexpr std::int32_t WIDTH = 818;
    static constexpr std::int32_t HEIGHT = 550;

    void
    startContent(const std::shared_ptr<::client::interfaces::service::IServiceFactory>& factory) override {
        // The factory is only stored. The shared pointer keeps it alive, and stopContent does not
        // release it.
        _svcfac = factory;
    }
    void stopContent() override {}
    std::int32_t getContentWidth() const override { return WIDTH; }
    std::int32_t getContentHeight() const override { return HEIGHT; }
    std::shared_ptr<::client::interfaces::service::IServiceFactory> getServiceFactory() const override {
        return _svcfac;
    }
    void setContentInfo(
        const std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel>& info) override {
        _contentInfo = info;
    }
    std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel> ContentInfo() const override {
        return _contentInfo;
    }
    void notifyContentAboutDisconnect() override {}
    // Null is the regular answer here, so code that asks the current content for its configuration
    // must check before using it.
    std::shared_ptr<::client::interfaces::framework::FrameworkConfigurationModel>
    getFrameworkConfiguration() const override {
        return nullptr;
    }
    // The content inside the clip: never one for the placeholder.
    std::shared_ptr<platform::display::DisplayObject> getContent() const { return nullptr; }

    std::string className() const override { return "StartupTextKinolet"; }

private:
    std::shared_ptr<::client::interfaces::service::IServiceFactory> _svcfac;
    std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel> _contentInfo;
};

} // namespace content::init
