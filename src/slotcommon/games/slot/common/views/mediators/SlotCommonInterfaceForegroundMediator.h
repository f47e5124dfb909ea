/*
 * Declares a mediator that holds one element able to be disabled and forwards the interface's off
 * and on actions to it.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/views/IDisablingGui.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

#include <memory>

namespace games::slot::common::views::mediators {

// Disables and enables the interface foreground with the interface.
class SlotCommonInterfaceForegroundMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

private:
    // Null until setGuiInstance gets an element that implements IDisablingGui, and null again
    // after one that does not.
    std::shared_ptr<online::mvc::client::interfaces::views::IDisablingGui> _gui;
};

} // namespace games::slot::common::views::mediators
