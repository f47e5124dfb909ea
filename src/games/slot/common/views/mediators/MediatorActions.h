#pragma once

#include "online/mvc/client/interfaces/views/IViewsFactory.h"
#include "online/mvc/client/interfaces/views/MediatorBase.h"

#include <string>

namespace games::slot::common::views::mediators {

// Raises an action through the views factory that made the mediator; a destroyed mediator has
// none and raises nothing.
inline void raiseAction(const online::mvc::client::interfaces::views::MediatorBase& mediator,
                        const std::string& actionId, const platform::ObjectPtr& model = nullptr) {
    if (auto* factory = mediator.ViewFactory()) {
        factory->invokeAction(actionId, model);
    }
}

} // namespace games::slot::common::views::mediators
