#pragma once

#include "platform/app/DeviceFacts.h"
#include "platform/app/NativeApplication.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace preloader {
class CommonPreLoader;
}

namespace mobile {

// The app's main class: it records the device's language, OS text and the app's version, puts
// the host's preloader under itself, keeps the device awake, and answers the back key,
// deactivation and activation for the app's whole life according to the start menu's state.
class Velbrook : public platform::display::Sprite {
    struct Key {};

public:
    static constexpr std::uint32_t BACKGROUND = 0xDE5415;
    static constexpr const char* NO_GAME = "UNDEFIND";

    static std::shared_ptr<Velbrook> create(platform::app::NativeApplication& application,
                                            const platform::app::DeviceFacts& device);
    Velbrook(Key, platform::app::NativeApplication& application);
    ~Velbrook() override;

    // The culture code of a device language: "cz" for "cs", "en" for any language not offered.
    static std::string detectLanguage(const std::string& languageCode);

    const std::shared_ptr<preloader::CommonPreLoader>& preloader() const { return _preloader; }
    std::string className() const override { return "Velbrook"; }

private:
    void detectOperatingSystem(const platform::app::DeviceFacts& device);
    void onLoginStageAdded();
    void onKeyDownCheck(const platform::events::EventPtr& event);
    void askOverTheMist(const std::string& title, const std::string& message, std::function<void()> onOk);
    void onDeactivateApp();
    void onActivateApp();

    platform::app::NativeApplication& _application;
    std::shared_ptr<preloader::CommonPreLoader> _preloader;
    bool soundOnPreviously = false;
    platform::events::Subscriptions _subscriptions;
};

} // namespace mobile
