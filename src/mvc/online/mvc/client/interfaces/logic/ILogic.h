/*
 * Declares the handler side of dispatch: actions arrive through handleAction, and the inherited
 * readProperty lets data injection read the logic's values.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/actions/IPropertySource.h"
#include "mvc/online/mvc/client/interfaces/actions/InjectedData.h"

#include <string>

namespace online::mvc::client::interfaces::logic {

// A non-visual handler of actions.
class ILogic : public actions::IPropertySource {
public:
    virtual void destroy() = 0;
    // Check injectedData for null before reading it.
    virtual void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                              const actions::InjectedData* injectedData) = 0;
};

} // namespace online::mvc::client::interfaces::logic
