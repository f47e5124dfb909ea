#pragma once

#include "mvc/online/mvc/client/interfaces/views/IButtonGui.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>

namespace logging {
class Logger;
}

namespace games::slot::common::views::mediators {

// The autoplay button: odd clicks start autoplay and a game, even clicks end it. While autoplay
// runs the button stays usable through the interface lock, so that it can end autoplay.
class SlotCommonAutoplayMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    using ButtonPtr = std::shared_ptr<online::mvc::client::interfaces::views::IButtonGui>;

    SlotCommonAutoplayMediator();
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroyGui() override;
    bool isActive() const { return _autoplay_active; }

protected:
    const ButtonPtr& AutoplayButton() const { return _autoplay_button; }
    void setAutoplayButton(ButtonPtr button) { _autoplay_button = std::move(button); }
    virtual void disableGUI();
    virtual void enableGUI();
    virtual void autoplayButtonInvoked(const platform::events::EventPtr& event);
    virtual void addButtonsListeners();
    virtual void removeEventListeners();

    ButtonPtr _autoplay_button;
    bool _autoplay_active = false;
    std::int32_t _counter = 0;

private:
    platform::events::Subscriptions _click;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common::views::mediators
