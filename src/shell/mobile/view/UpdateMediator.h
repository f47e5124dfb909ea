#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpExchange.h"
#include "shell/mobile/data/EncryptedStorage.h"

#include <memory>
#include <string>

namespace logging {
class Logger;
}

namespace mobile::view {

// The update check of every start: asks the lobby service whether this version is current and,
// for a possible or required update, shows the update screen (unless the player's reminder
// choice holds it back). It ends with one bubbling hand-over event to the preloader, or ends
// the app.
class UpdateMediator : public platform::display::Sprite {
    struct Key {};

public:
    static constexpr int STATE_ACTUELL = 0;
    static constexpr int STATE_POSSIBLE_UPDATE = 1;
    static constexpr int STATE_REQUIRED_UPDATE = 2;
    static constexpr const char* DEFAULT_MESSAGE = "New Version of Vindra Casino (c) App is available.";
    static constexpr double DAY_MS = 24.0 * 3600 * 1000;

    // Shows the splash and sends the request.
    static std::shared_ptr<UpdateMediator> create();
    explicit UpdateMediator(Key);
    ~UpdateMediator() override;

    std::shared_ptr<platform::display::DisplayObjectContainer> updateScreen() const { return _update; }
    std::shared_ptr<platform::display::MovieClip> rememberQuestion() const { return _updateRemember; }
    std::string className() const override { return "UpdateMediator"; }

private:
    friend struct UpdateMediatorTestAccess;
    void urlLoader_complete_update(const std::string& reply);
    bool reminderShowsScreen();
    void showUpdateScreen();
    void storeRememberState(double state);
    void handOver(const char* type);
    void listenTap(platform::events::Subscriptions& subscriptions,
                   const std::shared_ptr<platform::display::DisplayObjectContainer>& screen, const char* name,
                   std::function<void()> onTap);

    std::shared_ptr<logging::Logger> logger;
    std::shared_ptr<platform::display::MovieClip> _splashScreen;
    std::shared_ptr<platform::display::DisplayObjectContainer> _update;
    std::shared_ptr<platform::display::MovieClip> _updateRemember;
    bool requiredUpdate = true;
    std::string messageServerText;
    std::string updateUrl;
    data::EncryptedStorage localStorage;
    std::shared_ptr<platform::net::HttpExchange> _request;
    platform::events::Subscriptions _updateListeners;
    platform::events::Subscriptions _rememberListeners;
};

} // namespace mobile::view
