#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "gui/client/menutoolbar/CommonToolbarConfigurationModel.h"

#include <memory>
#include <string>

namespace client::menutoolbar::components {

// A content asks the host for other chips or other menu buttons on the menu toolbar.
class MenuToolbarReconfigurationEvent : public client::event::BaseEvent {
public:
    static inline const std::string MENU_RECONFIGURE_REQUEST = "menuReconfigurationRequest";
    explicit MenuToolbarReconfigurationEvent(const std::string& type = MENU_RECONFIGURE_REQUEST,
                                             bool bubbles = false, bool cancelable = false)
        : BaseEvent(type, bubbles, cancelable) {}
    std::shared_ptr<CommonToolbarConfigurationModel> ReconfigurationModel;

    // Always of the request's type, with the same model.
    std::shared_ptr<MenuToolbarReconfigurationEvent> clone() const {
        auto copy = std::make_shared<MenuToolbarReconfigurationEvent>();
        copy->ReconfigurationModel = ReconfigurationModel;
        return copy;
    }
    std::string className() const override { return "MenuToolbarReconfigurationEvent"; }
};

} // namespace client::menutoolbar::components
