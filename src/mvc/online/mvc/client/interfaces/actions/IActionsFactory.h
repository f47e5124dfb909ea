#pragma once

#include "mvc/online/mvc/client/interfaces/actions/ActionErrorGuard.h"
#include "mvc/online/mvc/client/interfaces/actions/ModelClass.h"
#include "mvc/online/mvc/client/interfaces/actions/SequenceModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObjectContainer;
}

namespace online::mvc::client::interfaces::actions {

// The switchboard every action of a game passes through.
class IActionsFactory {
public:
    virtual ~IActionsFactory() = default;
    // Defines or wholly redefines an action; modelClass none means the action has no model.
    virtual void defineAction(const std::string& id, ModelClassPtr modelClass) = 0;
    virtual void destroyAction(const std::string& actionId) = 0;
    virtual void invokeAction(const std::string& actionId, const platform::ObjectPtr& model) = 0;
    // Completion hook, called once by each dispatch partner.
    virtual void checkActionHandled(const std::string& actionId, const platform::ObjectPtr& model) = 0;
    virtual void defineActionData(const std::string& actionId, const std::string& dataId,
                                  const std::string& sourceId, const std::string& propertyName) = 0;
    // The content's main clip, the parent of dialogs and popups.
    virtual std::shared_ptr<platform::display::DisplayObjectContainer> StageInstance() const = 0;
    virtual std::int32_t addSequenceElement(const std::string& sequenceId, const std::string& requestActionId,
                                            const std::vector<SequenceResponseElement>& responses) = 0;
    virtual std::int32_t defineSequence(std::int32_t repeatsCount, const std::string& sequenceId) = 0;
    virtual std::int32_t startSequence(const std::string& sequenceId) = 0;
    // Where an error thrown out of a handler of this game's actions ends up.
    virtual ActionErrorGuard& errorGuard() = 0;
};

} // namespace online::mvc::client::interfaces::actions
