/*
 * Gives the framework's built-in action ids one spelling, shared by all who raise or handle them.
 */
#pragma once

namespace online::mvc::client::interfaces::actions {

// The framework's own action ids.
struct FrameworkActionsEnum {
    // The letter case of these texts is mixed, so use the constants: a retyped id that differs in
    // case is another string.
    static constexpr const char* SHOW_VIEW = "MVC_SHOW_VIEW";
    static constexpr const char* DESTROY_VIEW = "MVC_DESTROY_VIEW";
    static constexpr const char* DISPATCH_CONFIGURATION_EVENT = "MVC_Dispatch_Configuration_Event_Action";
    static constexpr const char* ENABLE_EVENT_SERVICES = "MVC_Enable_event_services";
    static constexpr const char* DISABLE_EVENT_SERVICES = "MVC_Disable_event_services";
    static constexpr const char* SERVER_MESSAGE_HANDLED = "MVC_server_message_handled_for_event_services";
};

} // namespace online::mvc::client::interfaces::actions
