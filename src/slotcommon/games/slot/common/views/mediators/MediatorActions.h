#pragma once

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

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

// Follows the display mode actions: credits or cash, and the denomination of a credit. Answers
// whether the action was one of them.
inline bool followDisplayMode(const std::string& actionId, const platform::ObjectPtr& model, bool& useCredits,
                              double& denomination) {
    using games::common::mvc::actions::CommonActionsCreator;
    if (actionId == CommonActionsCreator::USE_CREDITS_ACTION) {
        useCredits = true;
    } else if (actionId == CommonActionsCreator::USE_CURRENCY_ACTION) {
        useCredits = false;
    } else if (actionId == CommonActionsCreator::SET_DENOMINATION_ACTION) {
        if (auto value = std::dynamic_pointer_cast<platform::Number>(model)) {
            denomination = value->value();
        }
    } else {
        return false;
    }
    return true;
}

} // namespace games::slot::common::views::mediators
