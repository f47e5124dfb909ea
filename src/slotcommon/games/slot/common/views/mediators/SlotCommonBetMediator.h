/*
 * Declares a mediator whose button state follows two flags, with virtual steps a subclass can
 * replace for enabling, disabling, subscribing and the click itself.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/views/IButtonGui.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "platform/events/EventDispatcher.h"

#include <memory>

namespace logging {
class Logger;
}

namespace games::slot::common::views::mediators {

// The spin button: usable exactly while the interface is enabled and the credit covers the
// stake; a click locks the interface and starts a game.
class SlotCommonBetMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    using ButtonPtr = std::shared_ptr<online::mvc::client::interfaces::views::IButtonGui>;

    SlotCommonBetMediator();
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroyGui() override;
    // Raises the lock and the bet without looking at _enabled or _notEnoughMoney; a caller other
    // than the click handler decides for itself whether a bet may start.
    void invokeBetAction();

protected:
    const ButtonPtr& BetButton() const { return bet_button; }
    void setBetButton(ButtonPtr button) { bet_button = std::move(button); }
    virtual void disableGUI();
    virtual void enableGUI();
    virtual void betButtonInvoked(const platform::events::EventPtr& event);
    virtual void addButtonsListeners();
    virtual void removeEventListeners();

    ButtonPtr bet_button;
    bool _enabled = false;
    bool _notEnoughMoney = false;
    // True while _click holds the handler; an override of addButtonsListeners or
    // removeEventListeners has to keep it so, since enableGUI and disableGUI rely on it.
    bool _listenersRegistered = false;

private:
    platform::events::Subscriptions _click;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common::views::mediators
