#pragma once

#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace games::common::mvc::logic {

// The one way the common logics show a popup: SHOW_POPUP_ACTION becomes a popup of the GUI
// service, and its close comes back as POPUP_CLOSED_ACTION with the pressed button. Stateless,
// but an instance whose popup is on screen is kept by the popup's callback until the popup
// closes; one whose popup is refused or replaced goes with the request it made.
class CommonPopupShowLogic : public online::mvc::client::interfaces::logic::LogicBaseC,
                             public std::enable_shared_from_this<CommonPopupShowLogic> {
public:
    using LogicBaseC::LogicBaseC;

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGuiServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override {}

    // The GUI service passes the dialog result only for the yes/no option type; for every other
    // type the pressed button is the one the message box reported when it closed.
    void messageCallback(const client::interfaces::gui::FormCallbackArgument& result);

protected:
    virtual void showPopup(const models::CommonPopupMessageModel& popup);

private:
    void listenForClose(const std::shared_ptr<platform::events::EventDispatcher>& messageBox);

    WatchedRegistry _registry;
    std::shared_ptr<client::interfaces::gui::WinFormEvent> _closed;
    int _messageType = 0;
    platform::events::Subscriptions _subscriptions;
};

} // namespace games::common::mvc::logic
