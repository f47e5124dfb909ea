/*
 * Holds the action registry for the catalogues derived from it.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/actions/IActionsFactory.h"

#include <memory>

namespace online::mvc::client::interfaces::actions {

// Base of every level's action catalogue.
class ActionsCreator {
public:
    explicit ActionsCreator(std::shared_ptr<IActionsFactory> actionsFactory)
        : _actionsFactory(std::move(actionsFactory)) {}
    virtual ~ActionsCreator() = default;

protected:
    // Shared ownership: the registry stays alive at least as long as this catalogue keeps the
    // pointer.
    std::shared_ptr<IActionsFactory> _actionsFactory;
};

} // namespace online::mvc::client::interfaces::actions
