#pragma once

#include "games/quellorylib/action/ActionCreator.h"

#include <string>

namespace cindral::action {

// The Cindral catalogue: the Quellory library's, and the pay table that follows every bet change.
class CNDActionCreator : public quellorylib::action::ActionCreator {
public:
    using ActionCreator::ActionCreator;

    void configureActions() override;

    // Hides the library's id of the same member name, which stays defined and unused.
    static const std::string SET_WINTABLE;
};

} // namespace cindral::action
