/*
 * Holds the logic registry for the classes derived from it.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/logic/ILogicFactory.h"

#include <memory>

namespace online::mvc::client::interfaces::logic {

// Base of every level's logic registry.
class LogicsCreator {
public:
    explicit LogicsCreator(std::shared_ptr<ILogicFactory> logicFactory)
        : _logicFactory(std::move(logicFactory)) {}
    virtual ~LogicsCreator() = default;

protected:
    // Shared ownership, unlike the plain pointer a LogicBase keeps, so it prolongs the registry's
    // life.
    std::shared_ptr<ILogicFactory> _logicFactory;
};

} // namespace online::mvc::client::interfaces::logic
