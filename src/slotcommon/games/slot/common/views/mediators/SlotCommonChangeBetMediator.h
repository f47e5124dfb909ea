/*
 * Declares the one mediator class behind both bet buttons; a subclass can replace the enabling
 * steps, the raised actions and the sounds, while the choice between up and down stays private.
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

// The increase-bet or decrease-bet button, told apart by the element's id; an element with
// another id raises nothing.
class SlotCommonChangeBetMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    using ButtonPtr = std::shared_ptr<online::mvc::client::interfaces::views::IButtonGui>;

    SlotCommonChangeBetMediator();
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroyGui() override;

protected:
    const ButtonPtr& ChangeBetButton() const { return changeBet_button; }
    // Replaces the pointer only; the click handler moves to the new button with the next
    // enableGUI, which clears and subscribes again.
    void setChangeBetButton(ButtonPtr button) { changeBet_button = std::move(button); }
    virtual void disableGUI();
    virtual void enableGUI();
    virtual void addButtonsListeners();
    virtual void removeEventListeners();
    virtual void invokeBetUpAction();
    virtual void invokeBetDownAction();
    // Empty hooks, called just before the matching action; a game with sounds overrides them.
    virtual void betUpSound() {}
    virtual void betDownSound() {}

private:
    void changeBetButtonInvoked(const platform::events::EventPtr& event);

    ButtonPtr changeBet_button;
    // Holds the click handler, which captures this; cleared on disable and in destroyGui.
    platform::events::Subscriptions _click;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common::views::mediators
