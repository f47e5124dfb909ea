/*
 * Gives host tests a content object whose dealings with the host can be counted or read back. The
 * host hands over the service factory in startContent, a subclass reacts in started(), and
 * configured() sends the outcome back as an event on the root clip. Stopping drops the factory,
 * while the counters and the content info remain.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/content/IContent.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "session/client/interfaces/general/event/ContentConfiguredEvent.h"

#include <memory>
#include <string>

namespace content::init::testing {

// A game content as the host sees it: it keeps what the host hands it, counts starts, stops and
// disconnect notices, and reports its configuration on its root clip as a game does.
class GameContentStandIn : public virtual online::mvc::client::interfaces::content::IContent,
                           public platform::events::EventDispatcher {
public:
    explicit GameContentStandIn(const std::shared_ptr<platform::display::MovieClip>& root) : _root(root) {}

    void startContent(const std::shared_ptr<client::interfaces::service::IServiceFactory>& factory) override {
        // Stored before started() runs, so a subclass can already use getServiceFactory() there.
        _factory = factory;
        ++starts;
        started();
    }
    void stopContent() override {
        _factory.reset();
        ++stops;
    }
    std::int32_t getContentWidth() const override { return 640; }
    std::int32_t getContentHeight() const override { return 1136; }
    std::shared_ptr<client::interfaces::service::IServiceFactory> getServiceFactory() const override {
        return _factory;
    }
    void
    setContentInfo(const std::shared_ptr<client::interfaces::lobby::model::ContentInfoModel>& info) override {
        _info = info;
    }
    std::shared_ptr<client::interfaces::lobby::model::ContentInfoModel> ContentInfo() const override {
        return _info;
    }
    void notifyContentAboutDisconnect() override { ++disconnectNotices; }
    std::shared_ptr<client::interfaces::framework::FrameworkConfigurationModel>
    getFrameworkConfiguration() const override {
        // There is no framework configuration here, so whoever asks gets null.
        return nullptr;
    }

    void configured(const std::string& status =
                        client::interfaces::general::event::ContentConfiguredEvent::CONFIGURATION_OK) {
        // Called by the test when the game should report; pass another status to play a failed
        // configuration. Once the root clip is gone, nothing is sent.
        auto event = std::make_shared<client::interfaces::general::event::ContentConfiguredEvent>();
        event->ConfigurationStatus(status);
        if (auto root = _root.lock()) {
            root->dispatchEvent(event);
        }
    }

    int starts = 0;
    int stops = 0;
    int disconnectNotices = 0;

protected:
    // What the content does once it has its factory.
    virtual void started() {}

private:
    // Weak, so the content does not keep its root clip alive.
    std::weak_ptr<platform::display::MovieClip> _root;
    std::shared_ptr<client::interfaces::service::IServiceFactory> _factory;
    std::shared_ptr<client::interfaces::lobby::model::ContentInfoModel> _info;
};

} // namespace content::init::testing
