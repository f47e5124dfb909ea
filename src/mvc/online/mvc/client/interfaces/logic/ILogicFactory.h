#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObjectContainer;
}

namespace online::mvc::client::interfaces::actions {
class ActionErrorGuard;
}

namespace online::mvc::client::interfaces::logic {

class ILogic;

// The game's logics and the routes of actions to them.
class ILogicFactory {
public:
    virtual ~ILogicFactory() = default;
    // logicState is a LogicStates value; a missing class keeps an earlier definition.
    virtual void defineLogic(const std::string& logicId, const LogicClassPtr& logicClass,
                             std::int32_t logicState) = 0;
    // An object made elsewhere takes part in dispatch as a stateful logic.
    virtual void defineExternalLogic(const std::string& logicId, const std::shared_ptr<ILogic>& instance) = 0;
    virtual void defineLogicAction(const std::string& actionId, const std::string& logicId) = 0;
    virtual void defineExternalLogicAction(const std::string& actionId, const std::string& logicId) = 0;
    virtual bool destroyLogic(const std::string& logicId) = 0;
    // Without a logic id every route of the action goes; with one, its first occurrence.
    virtual void destroyLogicAction(const std::string& actionId, const std::string& logicId = {}) = 0;
    virtual void destroy() = 0;
    // Forwards to the action registry, so the action gets the model test and the mediators too.
    virtual void invokeAction(const std::string& actionId, const platform::ObjectPtr& model) = 0;
    virtual std::shared_ptr<platform::display::DisplayObjectContainer> StageInstance() const = 0;
    // The action registry's error guard, through which a logic adds its error handler; none once
    // the registry has ended.
    virtual actions::ActionErrorGuard* errorGuard() = 0;
};

} // namespace online::mvc::client::interfaces::logic
