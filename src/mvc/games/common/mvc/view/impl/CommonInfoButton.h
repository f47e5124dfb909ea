#pragma once

#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/Timer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace logging {
class Logger;
}

namespace games::common::mvc::view::impl {

// A button that fades its info panel in and out on alternate presses; the panel shows the
// minimum and maximum bet and the whole seconds since they came.
class CommonInfoButton : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    static constexpr int FRAMES = 60;
    static constexpr int FADE_IN_FRAME = 2;
    static constexpr int FADE_IN_END = 31;
    static constexpr int FADE_OUT_FRAME = 32;
    static constexpr int FADE_OUT_END = 2;

    CommonInfoButton();
    ~CommonInfoButton() override;

    void startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) override;
    void destroyGui() override;
    // The first two items are the minimum and the maximum bet.
    void updateData(const std::shared_ptr<platform::List>& data);
    const std::shared_ptr<platform::display::MovieClip>& gameInfoPanel() const { return _infoPanel; }
    std::string className() const override { return "CommonInfoButton"; }

protected:
    // "0m 05s", "1m 15s", "1:02m 05s".
    virtual std::string formatTime(std::int32_t seconds) const;

private:
    void pressed();
    void tick();
    std::shared_ptr<platform::display::TextField> panelField(const std::string& name) const;

    std::int32_t _pressCount = 0;
    std::shared_ptr<platform::display::MovieClip> _infoPanel;
    std::unique_ptr<platform::loop::Timer> _timer;
    platform::events::Subscriptions _listeners;
    platform::events::Subscriptions _timerListener;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::view::impl
