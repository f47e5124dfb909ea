/*
 * Declares a logic that keeps no state of its own, so each startup signal is handled alike,
 * however many came before it.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"

namespace games::common::mvc::logic {

// Turns the content's start signal into the fun-play check.
class CommonStartupLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    using LogicBaseC::LogicBaseC;

    // handleAction asks for no service itself; it works through the registry alone.
    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGeneralServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
};

} // namespace games::common::mvc::logic
